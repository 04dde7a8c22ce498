// The endless bobbing of an image between two heights.
#pragma once

#include <optional>

#include "engine/scene.h"

namespace common {

struct WaveLeg {
  float y = 0;
  std::optional<float> alpha{};
};

// Runs the two legs by turns, a second each, until the running leg is cancelled through `slot` or
// the image is removed. The slot must last as long as the scene.
void waveLoop(engine::Scene& scene, const engine::DisplayObject& image, WaveLeg first,
              WaveLeg second, engine::Transition& slot);

inline constexpr engine::ArtEntry longWave{"pic_wave1.png", {80, 15}};
inline constexpr engine::ArtEntry shortWave{"pic_wave2.png", {30, 10}};

struct Wave {
  engine::ArtEntry art;
  engine::Point start;
  WaveLeg first;
  WaveLeg second;
};

void addWave(engine::Scene& scene, const engine::DisplayObject& group, const Wave& wave,
             engine::Transition& slot);

}  // namespace common
