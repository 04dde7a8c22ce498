// Keeps the game's frames in step with real time.
#pragma once

#include <algorithm>
#include <chrono>

#include "engine/clock.h"

namespace platform {

class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  explicit FramePacer(Time now) : start_(now) {}

  Time nextFrame() const {
    return start_ + std::chrono::ceil<Time::duration>(taken_ + engine::Frames(1));
  }

  // How many frames to run now. What a stall has cost beyond a few frames is given up.
  engine::Frames takeDueFrames(Time now) {
    const auto due = std::chrono::floor<engine::Frames>(now - start_) - taken_;
    taken_ += due;
    return std::min(due, mostAtOnce);
  }

 private:
  static constexpr engine::Frames mostAtOnce{3};

  Time start_;
  engine::Frames taken_{};
};

}  // namespace platform
