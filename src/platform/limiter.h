// Keeps the mixed sound under a ceiling, so that the speaker never gets a clipped wave. A sound on
// its own passes untouched. When many pile up, the limiter turns the whole mix down just before
// the peak that would pass the ceiling, and back up smoothly after it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace platform {

class Limiter {
 public:
  static constexpr float ceiling = 0.891F;  // -1 dB below full scale
  // What comes out is this many frames late: the time to turn down before a peak. 1.5 ms.
  static constexpr int lookahead = 64;

  explicit Limiter(int channels);

  // Limits interleaved samples in place. Each call takes the stream up where the last one left it.
  void process(std::span<float> samples);

 private:
  std::size_t channels_;
  std::vector<float> delayed_;  // the last `lookahead` frames, in a ring
  std::array<float, lookahead> gainsNeeded_;
  std::size_t next_ = 0;
  float gain_ = 1;
};

}  // namespace platform
