// The running game: its start-up, the contract that its scenes follow, and what they share.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/engine.h"
#include "shell/progress_files.h"

namespace shell {

class App;

// A scene's `newScene`: builds it and returns the group to show. All that it makes and starts
// belongs to the `engine::Scene`, whose `clean` runs when the scene is left.
using SceneModule = std::function<engine::DisplayObject(App&, engine::Scene&)>;
using SceneTable = std::map<std::string, SceneModule>;

class App {
 public:
  // Starts the game at the logo. As it closes, it saves what it could not save before.
  App(engine::Platform& platform, const SceneTable& scenes);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  void switchScene(const std::string& name) { engine.scenes.change(name); }

  // First writes down the stage for whichever loading scene comes next.
  void noteStageAndSwitchScene(StageId stageId, const std::string& name);

  ProgressFiles progress;
  engine::Engine engine;
};

}  // namespace shell
