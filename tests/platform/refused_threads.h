// A system that refuses to start threads, as at a limit of processes, for the whole test program
// and for as long as one of these lives.
#pragma once

namespace platform {

// So many threads start, and no more.
class ThreadsRefused {
 public:
  explicit ThreadsRefused(int startsFirst);
  ThreadsRefused(const ThreadsRefused&) = delete;
  ThreadsRefused& operator=(const ThreadsRefused&) = delete;
  ~ThreadsRefused();
};

}  // namespace platform
