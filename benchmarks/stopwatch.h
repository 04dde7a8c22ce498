// Real time, for the benchmark.
#pragma once

#include <chrono>

template <typename Work>
double secondsOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// All the time that the program has spent inside Box2D's step.
double secondsInPhysicsSteps();
