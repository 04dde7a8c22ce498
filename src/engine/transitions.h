// Tweening of a display object's position, rotation, scale and opacity.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clock.h"
#include "engine/display_object.h"
#include "engine/task.h"

namespace engine {

enum class Easing { linear, inOutExpo };

// Where to go and how. What is left out of the first five stays untouched.
struct Tween {
  std::optional<float> x{};
  std::optional<float> y{};
  std::optional<float> rotation{};
  std::optional<float> scale{};
  std::optional<float> alpha{};
  Duration time{};
  Duration delay{};
  Easing easing = Easing::linear;
};

using Transition = Task;

// A transition starts from wherever its object is once the delay is over. Of two that drive one
// property, the later one shows. One whose object is removed ends without its completion.
class Transitions {
 public:
  using Callback = std::function<void()>;

  explicit Transitions(const Clock& clock) : clock_(clock) {}

  Transition to(const DisplayObject& object, const Tween& tween, Callback onComplete = {});

  // Brings every object to where it belongs at the clock's time.
  void update();

  std::size_t count() const { return entries_.size(); }

 private:
  struct Entry : Task::State {
    DisplayObject object;
    Tween tween;
    Duration start{};
    Callback onComplete;
    std::optional<Appearance> from{};
  };

  void update(Entry& entry) const;

  const Clock& clock_;
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
