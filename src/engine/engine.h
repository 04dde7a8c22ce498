// The engine as the platform drives it: frames and events go in, drawing comes out.
#pragma once

#include <functional>

#include "engine/display_object.h"
#include "engine/events.h"
#include "engine/scene_manager.h"

namespace engine {

class Engine {
 public:
  Engine(Platform& platform, Size contentSize)
      : screen(DisplayObject::newRoot(platform)), scenes(platform, screen, contentSize) {}

  const DisplayObject screen;
  SceneManager scenes;
  // Unlike a scene's listeners these stay from scene to scene. Returns whether it handled the key.
  std::function<bool(const KeyEvent&)> keyListener;
  // Hears that the application exits before the scene does, which may end the process at once.
  std::function<void()> exitListener;

  void advanceFrame();
  void draw() const { screen.draw(); }

  void touch(TouchPhase phase, Point position);
  // Returns false for a key that should keep the platform's own behaviour.
  bool key(const KeyEvent& event);
  void systemEvent(SystemEvent event);
};

}  // namespace engine
