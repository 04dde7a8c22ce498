// A system that refuses to start threads, as at a limit of processes, for the whole test program
// and for as long as one of these lives.
#pragma once

#include <optional>

namespace platform {

// So many threads start, and no more; with none given, all do.
class ThreadsRefused {
 public:
  explicit ThreadsRefused(std::optional<int> startsFirst);
  ThreadsRefused(const ThreadsRefused&) = delete;
  ThreadsRefused& operator=(const ThreadsRefused&) = delete;
  ~ThreadsRefused();

  static int started();  // since one last began
};

}  // namespace platform
