// A handle to something that runs in time: a timer or a transition.
#pragma once

#include <memory>

namespace engine {

// The handle may be empty or outlive its task; cancelling it then does nothing.
class Task {
 public:
  struct State {
    bool over = false;
  };

  Task() = default;
  explicit Task(const std::shared_ptr<State>& state) : state_(state) {}

  bool isRunning() const {
    const auto state = state_.lock();
    return state && !state->over;
  }

  void cancel() const {
    if (const auto state = state_.lock()) state->over = true;
  }

 private:
  std::weak_ptr<State> state_;
};

}  // namespace engine
