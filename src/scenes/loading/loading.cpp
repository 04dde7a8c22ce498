/*
 * Shows a loader's picture for two seconds, then switches to the stage that the saved progress
 * names, or to the area menu if it names none.
 */
#include "scenes/loading/loading.h"

#include "shell/config.h"

namespace loadstage {
namespace {

using namespace std::chrono_literals;

constexpr engine::Size pictureSize{560, 320};
constexpr auto showTime = 2000ms;

std::string sceneToOpen(shell::ProgressFiles& progress) {
  const std::optional<shell::StageId> stageId = progress.stageToOpen();
  return stageId ? shell::scene_names::stage(*stageId) : shell::scene_names::areaSelectMenu;
}

}  // namespace

engine::DisplayObject newScene(shell::App& app, engine::Scene& scene, const Loader& loader) {
  scene.root.addImage({loader.picture, pictureSize}, shell::contentCentre);
  // The next scene is chosen when this one is built, not when the timer fires.
  scene.timers.after(showTime, [&app, next = sceneToOpen(app.progress)] { app.switchScene(next); });
  return scene.root.addGroup();
}

}  // namespace loadstage
