// One visit of a scene. Whatever the scene starts is started here, and ends when the scene is left.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/alert.h"
#include "engine/clock.h"
#include "engine/display_object.h"
#include "engine/physics_world.h"
#include "engine/sound.h"
#include "engine/timers.h"
#include "engine/touches.h"
#include "engine/transitions.h"

namespace engine {

class Scene {
  Clock clock_;  // first, because the members below run on it

 public:
  Scene(Platform& host, const DisplayObject& screen, Size contentSize);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene() { clean(); }

  Platform& platform;
  // Where the scene makes its objects. What stays here lies above the scene's own group.
  const DisplayObject root;
  Timers timers{clock_};
  Transitions transitions{clock_};
  PhysicsWorld physics;
  Touches touches;
  Alert alert;
  std::function<void()> frameListener;
  std::function<void(SystemEvent)> systemListener;

  // Holds the scene's state struct for as long as any callback can reach it.
  template <typename State>
  State& keep(State state) {
    const auto kept = std::make_shared<State>(std::move(state));
    states_.push_back(kept);
    return *kept;
  }

  Sound loadSound(std::string_view file);
  // For a picture that is shown later, at a moment when loading it would be a hitch.
  void preloadPicture(std::string_view file);

  // Removes the scene's objects, stops its world, its sounds and its clock. It may be called from
  // any of the scene's callbacks, and again.
  void clean();

  // The scene manager's side.
  void show(const DisplayObject& group, const DisplayObject& view);
  void advanceFrame();

 private:
  DisplayObject group_;
  std::vector<std::shared_ptr<SoundClip>> sounds_;
  std::vector<std::shared_ptr<Graphic>> pictures_;
  std::vector<std::shared_ptr<void>> states_;
};

}  // namespace engine
