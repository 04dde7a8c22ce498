// Work that several threads share, such as decoding the pictures that a scene asks for.
#pragma once

#include <functional>

namespace platform {

// Runs `work` on the calling thread and on up to `helpers` threads beside it, and returns once
// all of them are done. `work` takes its jobs from a common supply until none is left, so that it
// is the same work however many threads run it. Where the system refuses a thread, as at a limit
// of processes, the threads that did start share the work; with none, the calling thread does it
// alone.
void runWithHelpers(unsigned helpers, std::function<void()> work);

}  // namespace platform
