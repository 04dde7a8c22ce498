#include "platform/helper_threads.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>

#include "refused_threads.h"

namespace platform {
namespace {

// Every thread that starts works, and the calling one always does, beside them or alone.
TEST(HelperThreads, TheCallingThreadWorksBesideEachHelperThatTheSystemStarts) {
  constexpr unsigned helpers = 3;
  const struct {
    std::optional<int> threadsThatStart;
    std::size_t workers;
  } cases[] = {{std::nullopt, 1 + helpers}, {0, 1}, {1, 2}};
  for (const auto& [threadsThatStart, workers] : cases) {
    std::mutex guard;
    std::multiset<std::thread::id> worked;
    {
      const ThreadsRefused refused(threadsThatStart);
      runWithHelpers(helpers, [&] {
        const std::scoped_lock lock(guard);
        worked.insert(std::this_thread::get_id());
      });
    }
    EXPECT_EQ(worked.size(), workers) << threadsThatStart.value_or(-1);
    EXPECT_EQ(std::set(worked.begin(), worked.end()).size(),
              workers);  // each on a thread of its own
    EXPECT_TRUE(worked.contains(std::this_thread::get_id()));
  }
}

}  // namespace
}  // namespace platform
