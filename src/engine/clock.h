// Game time. It is handed in a frame at a time; nothing in the engine reads a real clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 30>>;

// A frame is simulated in two steps.
using Steps = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

// Fine enough to hold milliseconds, steps and frames exactly, so that nothing drifts.
using Duration = std::common_type_t<std::chrono::milliseconds, Steps>;

// A scene's time since it was built. Once it is stopped, nothing that waits on it runs.
struct Clock {
  Duration now{};
  bool stopped = false;
};

}  // namespace engine
