// Callbacks after a delay. They fire in the order in which they fall due and repeat without drift,
// those that repeat faster than the steps once a step.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clock.h"
#include "engine/task.h"

namespace engine {

using Timer = Task;

class Timers {
 public:
  using Callback = std::function<void()>;

  explicit Timers(Clock& clock) : clock_(clock) {}

  Timer after(Duration delay, Callback callback);
  Timer every(Duration period, Callback callback);
  Timer repeat(int times, Duration period, Callback callback);

  // Moves the clock on, halting at each timer on the way so that its callback sees its own time.
  void advance(Duration time);

  std::size_t count() const { return entries_.size(); }

 private:
  struct Entry : Task::State {
    Duration due{};
    Duration period{};
    std::optional<int> timesLeft;  // none: for ever
    Callback callback;
  };

  Timer start(std::optional<int> times, Duration period, Callback callback);
  std::shared_ptr<Entry> firstDueBy(Duration time) const;

  Clock& clock_;
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
