// Work spread over all cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace stage_tool {

// The results are in the order of the items.
template <typename Item, typename Function>
auto mapInParallel(const std::vector<Item>& items, const Function& function) {
  std::vector<std::invoke_result_t<Function, const Item&>> results(items.size());
  static_assert(!std::is_same_v<decltype(results), std::vector<bool>>, "its bits share words");
  std::atomic<std::size_t> next = 0;
  std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1U));
  for (std::thread& worker : workers) {
    worker = std::thread([&] {
      for (std::size_t i = next++; i < items.size(); i = next++) results[i] = function(items[i]);
    });
  }
  for (std::thread& worker : workers) worker.join();
  return results;
}

}  // namespace stage_tool
