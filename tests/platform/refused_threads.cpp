// This stands in for the C library's own function, for every caller in the program: the code
// under test and the standard library alike.
#include "refused_threads.h"

#include <pthread.h>

#include <atomic>
#include <cerrno>

#include "c_library.h"

namespace platform {
namespace {

constexpr int noRefusal = -1;
std::atomic<int> startsUntilRefusal = noRefusal;
std::atomic<int> starts = 0;  // since a ThreadsRefused last began

}  // namespace

ThreadsRefused::ThreadsRefused(std::optional<int> startsFirst) {
  starts = 0;
  startsUntilRefusal = startsFirst.value_or(noRefusal);
}
ThreadsRefused::~ThreadsRefused() { startsUntilRefusal = noRefusal; }
int ThreadsRefused::started() { return starts; }

}  // namespace platform

using ThreadStart = void* (*)(void*);

// The C library's own names for the parameters are reserved for it.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              ThreadStart start, void* argument) noexcept {
  static auto* const next =
      platform::realFunction<int(pthread_t*, const pthread_attr_t*, ThreadStart, void*)>(
          "pthread_create");
  int left = platform::startsUntilRefusal;
  while (left != platform::noRefusal) {
    if (left == 0) return EAGAIN;
    if (platform::startsUntilRefusal.compare_exchange_weak(left, left - 1)) break;
  }
  const int outcome = next(thread, attributes, start, argument);
  if (outcome == 0) ++platform::starts;
  return outcome;
}
