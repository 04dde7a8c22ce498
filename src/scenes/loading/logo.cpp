/*
 * Fades a logo in and out on a white field, then switches to the title menu.
 */
#include "scenes/loading/logo.h"

#include "shell/scene_names.h"

namespace loadtologo {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point centre{250, 170};
constexpr engine::Size fieldSize{800, 480};
constexpr engine::ArtEntry logoArt{"tov_logo.png", {500, 300}};
constexpr auto fadeTime = 1500ms;

}  // namespace

engine::DisplayObject newScene(shell::App& app, engine::Scene& scene) {
  scene.root.addRectangle(rectAround(centre, fieldSize), engine::white);
  const engine::DisplayObject logo = scene.root.addImage(logoArt, centre);
  logo->alpha = 0;
  scene.transitions.to(logo, {.alpha = 1, .time = fadeTime});
  // Waits for the fade in to end, so the two never move the alpha at once. It ends at 3000 ms,
  // just when the timer below switches scenes.
  scene.transitions.to(logo, {.alpha = 0, .time = fadeTime, .delay = fadeTime});
  scene.timers.after(2 * fadeTime, [&app] { app.switchScene(shell::scene_names::titleMenu); });
  return scene.root.addGroup();
}

}  // namespace loadtologo
