/*
 * Builds the parts that the menus share: a background with its waves, and objects that appear only
 * after a short delay. Both showShortly and addCloseButton go through showAfter, which hides the
 * object at once and leaves it to a scene timer to show it.
 */
#include "scenes/menus/menu_furniture.h"

#include "shell/config.h"

namespace menus {
namespace {

using namespace std::chrono_literals;

constexpr auto showDelay = 200ms;
constexpr auto closeShowDelay = 201ms;

constexpr engine::ButtonLook closeLook{"CloseButton", "btn_close.png", "btn_close_o.png", {44, 44}};
constexpr engine::Point closePosition{14, 290};

void showAfter(engine::Scene& scene, engine::Duration delay, const engine::DisplayObject& object) {
  object->visible = false;
  // The callback copies the handle, since the reference passed in may be gone by the time the
  // timer fires.
  scene.timers.after(delay, [object] { object->visible = true; });
}

}  // namespace

void addSea(engine::Scene& scene, const engine::DisplayObject& group,
            const engine::ArtEntry& background, WaveSlots& waveTween) {
  group.addImage(background, shell::contentCentre);
  // WaveSlots takes its size from menuWaves, so one index fits both arrays.
  for (std::size_t i = 0; i < waveTween.size(); ++i) {
    addWave(scene, group, menuWaves[i], waveTween[i]);
  }
}

void showShortly(engine::Scene& scene, const engine::DisplayObject& object) {
  showAfter(scene, showDelay, object);
}

void addCloseButton(engine::Scene& scene, const engine::DisplayObject& group,
                    std::function<void()> close) {
  const engine::Button button =
      addButton(group, closeLook, closePosition, engine::onRelease(std::move(close)));
  showAfter(scene, closeShowDelay, button.object);
}

}  // namespace menus
