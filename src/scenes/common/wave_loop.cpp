/*
 * Keeps an image moving by letting the end of each leg start the other.
 */
#include "scenes/common/wave_loop.h"

namespace common {
namespace {

using namespace std::chrono_literals;

constexpr auto legTime = 1000ms;

}  // namespace

void waveLoop(engine::Scene& scene, const engine::DisplayObject& image, WaveLeg first,
              WaveLeg second, engine::Transition& slot) {
  // The callback passes the legs on in swapped order. It writes each new transition into the same
  // `slot`, held by reference, so cancelling through it reaches the leg that is running.
  slot = scene.transitions.to(image, {.y = first.y, .alpha = first.alpha, .time = legTime},
                              [&scene, image, now = second, next = first, &slot] {
                                waveLoop(scene, image, now, next, slot);
                              });
}

void addWave(engine::Scene& scene, const engine::DisplayObject& group, const Wave& wave,
             engine::Transition& slot) {
  waveLoop(scene, group.addImage(wave.art, wave.start), wave.first, wave.second, slot);
}

}  // namespace common
