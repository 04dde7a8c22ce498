#include "engine/scene.h"

namespace engine {

Scene::Scene(Platform& host, const DisplayObject& screen, Size contentSize)
    : platform(host),
      root(screen.addGroup()),
      touches(screen),
      alert(root, centreOf({{}, contentSize}), touches) {}

Sound Scene::loadSound(std::string_view file) {
  return Sound(sounds_.emplace_back(platform.loadSound(file)));
}

void Scene::preloadPicture(std::string_view file) {
  pictures_.push_back(platform.loadPicture(file));
}

void Scene::clean() {
  clock_.stopped = true;
  physics.stop();
  group_.remove();
  root.remove();
  pictures_.clear();
  // Only the first time: by the second, what is playing may be the next scene's.
  if (!sounds_.empty()) platform.stopAllSound();
  sounds_.clear();
}

void Scene::show(const DisplayObject& group, const DisplayObject& view) {
  group_ = group;
  view.insert(group);
  physics.prepare();  // now, so that the first picture has everything in its place
}

void Scene::advanceFrame() {
  // Timers keep pace with the steps, so that one that repeats every 50 ms samples a flight evenly.
  for (Steps step{}; step < Frames(1); ++step) {
    timers.advance(Steps(1));
    physics.step();
  }
  transitions.update();
  if (frameListener && !clock_.stopped) frameListener();
}

}  // namespace engine
