#include "platform/limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The gain falls within the lookahead, and rises again over about 80 ms at 44.1 kHz: slower, and
// it would duck the next sound too; faster, and it would flutter with the wave it turns down.
constexpr float falling = 5.0F / Limiter::lookahead;
constexpr float rising = 1.0F / 3500;

}  // namespace

Limiter::Limiter(int channels)
    : channels_(static_cast<std::size_t>(std::max(channels, 1))),
      delayed_(static_cast<std::size_t>(lookahead) * channels_) {
  gainsNeeded_.fill(1);
}

void Limiter::process(std::span<float> samples) {
  const std::size_t width = channels_;
  for (std::size_t start = 0; start + width <= samples.size(); start += width) {
    const std::span<float> frame = samples.subspan(start, width);
    float loudest = 0;
    for (const float sample : frame) loudest = std::max(loudest, std::abs(sample));

    // The frame that comes out swaps places in the ring with the one that goes in.
    const float gainNeededNow = gainsNeeded_[next_];
    gainsNeeded_[next_] = loudest > ceiling ? ceiling / loudest : 1;
    const std::span<float> slot{delayed_.data() + next_ * width, width};
    std::ranges::swap_ranges(frame, slot);
    next_ = (next_ + 1) % gainsNeeded_.size();

    const float target = std::min(gainNeededNow, std::ranges::min(gainsNeeded_));
    gain_ += (target - gain_) * (target < gain_ ? falling : rising);
    // The gain has nearly reached what the frame needs by now. This makes sure of it.
    const float gain = std::min(gain_, gainNeededNow);
    for (float& sample : frame) sample *= gain;
  }
}

}  // namespace platform
