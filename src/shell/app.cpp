/*
 * Starts the game: registers the scenes under their names, puts their view on the screen and only
 * then switches to the logo, which must be registered by that time.
 */
#include "shell/app.h"

#include "shell/config.h"
#include "shell/scene_names.h"

namespace shell {

App::App(engine::Platform& platform, const SceneTable& scenes)
    : progress(platform), engine(platform, config.contentSize) {
  platform.hideStatusBar();
  for (const auto& [name, module] : scenes) {
    // The module is copied into the callback, so the table need not outlive the constructor.
    engine.scenes.add(
        name, [this, newScene = module](engine::Scene& scene) { return newScene(*this, scene); });
  }
  engine.screen.addGroup().insert(engine.scenes.view());
  engine.exitListener = [this] { progress.saveUnsavedBests(); };
  switchScene(scene_names::logo);
}

void App::noteStageAndSwitchScene(StageId stageId, const std::string& name) {
  // Noted before the switch, so that the next scene finds the stage already set.
  progress.noteStageToOpen(stageId);
  switchScene(name);
}

}  // namespace shell
