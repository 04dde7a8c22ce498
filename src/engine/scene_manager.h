// Changes from one scene to the next, by name and at once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene.h"

namespace engine {

class SceneManager {
 public:
  // Builds a scene and returns the group to show.
  using Builder = std::function<DisplayObject(Scene&)>;

  SceneManager(Platform& platform, const DisplayObject& screen, Size contentSize);

  const DisplayObject& view() const { return view_; }
  const Scene& scene() const { return *scene_; }
  const std::string& sceneName() const { return sceneName_; }

  void add(std::string name, Builder builder);
  bool has(const std::string& name) const { return builders_.contains(name); }

  // Leaves the running scene. When that is asked from one of its callbacks, the scene is cleaned at
  // once, but freed and replaced only after the callback has returned.
  void change(const std::string& name);

  // The one way into the running scene's callbacks.
  void dispatch(const std::function<void(Scene&)>& event);

 private:
  void openNextScene();

  Platform& platform_;
  DisplayObject screen_;
  Size contentSize_;
  DisplayObject view_;
  std::map<std::string, Builder> builders_;
  std::unique_ptr<Scene> scene_;
  std::string sceneName_;
  std::optional<std::string> nextName_;
  bool dispatching_ = false;
};

}  // namespace engine
