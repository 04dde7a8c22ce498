#include "platform/helper_threads.h"

#include <pthread.h>

#include <vector>

namespace platform {
namespace {

void* runWork(void* work) {
  (*static_cast<std::function<void()>*>(work))();
  return nullptr;
}

}  // namespace

// Started through the C library, which tells of a refused thread, where the standard library
// would throw and so end the game.
void runWithHelpers(unsigned helpers, std::function<void()> work) {
  std::vector<pthread_t> started;
  started.reserve(helpers);
  for (unsigned i = 0; i < helpers; ++i) {
    pthread_t helper{};
    if (pthread_create(&helper, nullptr, runWork, &work) != 0) break;
    started.push_back(helper);
  }
  work();
  for (const pthread_t helper : started) pthread_join(helper, nullptr);
}

}  // namespace platform
