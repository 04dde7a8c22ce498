/*
 * Drops dots at the ball's position by timer, the first about 100 ms after startTrail and at most
 * 50 of them, so a trail covers some 2.5 seconds. stopTrail ends the timers and leaves the dots.
 */
#include "scenes/stage/trail.h"

#include "shell/safe_operations.h"

namespace stage {
namespace {

constexpr auto trailDelay = 50ms;
constexpr auto dotInterval = 50ms;
constexpr int mostDots = 50;
constexpr float largeDotRadius = 2.5F;
constexpr float smallDotRadius = 1.5F;

void dropDot(Stage& stage) {
  CannonBall& ball = stage.cannonBall;
  const float radius = ball.trailNum == 0 ? largeDotRadius : smallDotRadius;
  stage.trailGroup.addCircle(ball.image->position, radius, engine::white);
  // Flips between 0 and 1, so large and small dots alternate.
  ball.trailNum = 1 - ball.trailNum;
}

}  // namespace

void startTrail(Stage& stage) {
  stage.trailGroup.removeChildren();
  stage.trailStartTimer = stage.scene.timers.after(trailDelay, [&stage] {
    stage.trailTimer =
        stage.scene.timers.repeat(mostDots, dotInterval, [&stage] { dropDot(stage); });
  });
}

void stopTrail(const Stage& stage) {
  // A stop within the first 50 ms must also keep the repeating timer from being started.
  shell::safeCancelTimer(stage.trailStartTimer);
  shell::safeCancelTimer(stage.trailTimer);
}

}  // namespace stage
