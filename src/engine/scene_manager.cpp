/*
 * Keeps one scene alive at a time for callers, starting with an empty one, and swaps it only
 * between callbacks: change() notes the name, and the outermost code opens it.
 */
#include "engine/scene_manager.h"

#include <utility>

namespace engine {

SceneManager::SceneManager(Platform& platform, const DisplayObject& screen, Size contentSize)
    : platform_(platform),
      screen_(screen),
      contentSize_(contentSize),
      view_(screen.addGroup()),
      scene_(std::make_unique<Scene>(platform, screen, contentSize)) {}

void SceneManager::add(std::string name, Builder builder) {
  // A name that is already taken keeps its first builder.
  builders_.emplace(std::move(name), std::move(builder));
}

void SceneManager::change(const std::string& name) {
  if (!has(name)) {
    platform_.writeErrorLine("there is no scene named " + name);
    return;
  }
  scene_->clean();
  nextName_ = name;
  if (!dispatching_) openNextScene();
}

void SceneManager::dispatch(const std::function<void(Scene&)>& event) {
  dispatching_ = true;
  event(*scene_);
  dispatching_ = false;
  if (nextName_) openNextScene();
}

void SceneManager::openNextScene() {
  sceneName_ = *std::exchange(nextName_, std::nullopt);
  scene_ = std::make_unique<Scene>(platform_, screen_, contentSize_);
  // Building goes through dispatch too, so a builder that calls change() finishes before its scene
  // is replaced.
  dispatch([this](Scene& scene) { scene.show(builders_[sceneName_](scene), view_); });
}

}  // namespace engine
