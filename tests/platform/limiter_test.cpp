#include "platform/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {
namespace {

constexpr float rate = 44100;

// A struck note: sharp at once, then dying away. `level` is its first peak.
float note(float level, float pitch, float seconds) {
  if (seconds < 0) return 0;
  return level * std::exp(-seconds / 0.05F) *
         std::cos(2 * std::numbers::pi_v<float> * pitch * seconds);
}

// The stream in pieces of uneven sizes, as the mixer might hand it over.
std::vector<float> limited(std::vector<float> samples, int channels) {
  Limiter limiter(channels);
  const auto width = static_cast<std::size_t>(channels);
  const std::size_t pieces[] = {1, 511, 512, 7, 4096};
  std::size_t start = 0;
  for (std::size_t i = 0; start < samples.size(); ++i) {
    const std::size_t size = std::min(pieces[i % 5] * width, samples.size() - start);
    limiter.process(std::span(samples).subspan(start, size));
    start += size;
  }
  return samples;
}

float peakOf(std::span<const float> samples) {
  return std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
}

TEST(Limiter, PassesASoundUnderTheCeilingUntouchedWithEachChannelInItsPlace) {
  for (const int channels : {1, 2, 6}) {
    SCOPED_TRACE(channels);
    std::vector<float> in;
    for (int frame = 0; frame < 20000; ++frame) {
      for (int channel = 0; channel < channels; ++channel) {
        const auto k = static_cast<float>(channel);
        in.push_back(note(0.88F - 0.1F * k, 300 + 50 * k, static_cast<float>(frame) / rate));
      }
    }
    const std::vector<float> out = limited(in, channels);

    const auto late =
        static_cast<std::size_t>(Limiter::lookahead) * static_cast<std::size_t>(channels);
    ASSERT_EQ(out.size(), in.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      ASSERT_EQ(out[i], i < late ? 0 : in[i - late]) << "sample " << i;
    }
  }
}

TEST(Limiter, TurnsAPileUpDownSmoothlyToTheCeilingAndComesBackAfterIt) {
  // Under a held chord, six notes struck together, five times too loud for the speaker.
  const float chord = 0.3F;
  const int struckAt = 5000;
  const int frames = 40000;
  std::vector<float> in;
  for (int frame = 0; frame < frames; ++frame) {
    const float t = static_cast<float>(frame) / rate;
    float sample = chord * std::sin(2 * std::numbers::pi_v<float> * 440 * t);
    for (const float harmonic : {1.0F, 2.0F, 3.0F, 4.0F, 5.0F, 6.0F}) {
      sample += note(0.8F, 150 * harmonic, t - static_cast<float>(struckAt) / rate);
    }
    in.insert(in.end(), {sample, -sample});
  }
  const std::vector<float> out = limited(in, 2);

  EXPECT_LE(peakOf(out), 0.8913F);  // -1 dB below full scale
  EXPECT_GT(peakOf(out), 0.95F * Limiter::ceiling);

  // The gain from one frame to the next, wherever it can be read. It never jumps, as it would
  // where the wave were clipped or suddenly turned down. Once down, it does not flutter with the
  // wave, but comes steadily back up, and by the end it is whole again.
  const auto late = 2 * static_cast<std::size_t>(Limiter::lookahead);
  std::size_t lastRead = 0;
  float lastGain = 1;
  float lowest = 1;
  float highestSinceTurnedDown = 0;
  for (std::size_t i = late; i < out.size(); i += 2) {
    if (std::abs(in[i - late]) < 0.05F) continue;
    const float gain = out[i] / in[i - late];
    if (i - lastRead <= 8) {
      ASSERT_NEAR(gain, lastGain, 0.1F) << "frame " << i / 2;
    }
    if (i / 2 > struckAt + Limiter::lookahead) {
      ASSERT_GT(gain, highestSinceTurnedDown - 0.01F) << "frame " << i / 2;
      highestSinceTurnedDown = std::max(highestSinceTurnedDown, gain);
    }
    lowest = std::min(lowest, gain);
    lastRead = i;
    lastGain = gain;
  }
  EXPECT_LT(lowest, 0.3F);
  EXPECT_NEAR(lastGain, 1, 0.01F);
}

}  // namespace
}  // namespace platform
