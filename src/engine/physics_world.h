// The rigid-body world. Bodies move their display objects, and follow them when the game moves
// them.
#pragma once

#include <memory>

#include "engine/body.h"
#include "engine/display_object.h"

namespace engine {

class PhysicsWorld {
 public:
  // Gravity is in metres a second squared. Bodies never sleep.
  void start(Point gravity);
  void pause() { running_ = false; }
  void resume() { running_ = true; }
  void stop();  // for good: the bodies are gone

  // The object's position in its parent is the body's position in the world.
  Body addBody(const DisplayObject& object, const BodyDefinition& definition);

  // Slides apart the bodies that were made inside each other. It happens once, by the first step.
  void prepare();
  void step();

 private:
  class Simulation;

  std::shared_ptr<Simulation> simulation_;
  bool running_ = false;
};

}  // namespace engine
