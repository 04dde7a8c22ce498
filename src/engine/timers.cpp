#include "engine/timers.h"

#include <algorithm>

namespace engine {

Timer Timers::after(Duration delay, Callback callback) {
  return start(1, delay, std::move(callback));
}

Timer Timers::every(Duration period, Callback callback) {
  return start(std::nullopt, period, std::move(callback));
}

Timer Timers::repeat(int times, Duration period, Callback callback) {
  return start(times, period, std::move(callback));
}

void Timers::advance(Duration time) {
  const Duration end = clock_.now + time;
  while (const auto entry = firstDueBy(end)) {
    clock_.now = entry->due;
    // However short its period, a timer that repeats waits a step before it fires again. One of no
    // period at all would otherwise hold the step for ever.
    entry->due += std::max<Duration>(entry->period, Steps(1));
    if (entry->timesLeft) entry->over = --*entry->timesLeft <= 0;
    entry->callback();
  }
  clock_.now = end;
  std::erase_if(entries_, [](const auto& entry) { return entry->over; });
}

Timer Timers::start(std::optional<int> times, Duration period, Callback callback) {
  entries_.push_back(
      std::make_shared<Entry>(Entry{{}, clock_.now + period, period, times, std::move(callback)}));
  return Timer(entries_.back());
}

std::shared_ptr<Timers::Entry> Timers::firstDueBy(Duration time) const {
  if (clock_.stopped) return nullptr;
  std::shared_ptr<Entry> first;
  for (const auto& entry : entries_) {
    if (!entry->over && entry->due <= time && (!first || entry->due < first->due)) first = entry;
  }
  return first;
}

}  // namespace engine
