/*
 * Moves the view by sliding worldGroup sideways, either to keep the ball centred or to pan to one
 * of the two ships. Pans are kept in cameraPan, and followBall leaves the view alone while one is
 * running.
 */
#include "scenes/stage/camera.h"

#include "shell/config.h"

namespace stage {
namespace {

constexpr engine::Tween toTarget{.x = targetSideX, .time = 500ms};
constexpr engine::Tween toCannon{
    .x = cannonSideX, .time = 1000ms, .easing = engine::Easing::inOutExpo};

}  // namespace

void followBall(const Stage& stage) {
  // A pan has the camera to itself; sharing it would make the view jump.
  if (stage.awaitingTap || stage.cameraPan.isRunning()) return;
  // The group position that would centre the ball. At or beyond either ship's limit the view stays
  // where it is.
  const float centred = shell::contentCentre.x - stage.cannonBall.image->position.x;
  if (centred > targetSideX && centred < cannonSideX) stage.worldGroup->position.x = centred;
}

void panToTarget(Stage& stage) {
  stage.cameraPan = stage.scene.transitions.to(stage.worldGroup, toTarget);
}

void panToCannon(Stage& stage, const std::function<void()>& onArrival) {
  stage.cameraPan.cancel();
  if (stage.worldGroup->position.x < cannonSideX) {
    stage.cameraPan = stage.scene.transitions.to(stage.worldGroup, toCannon, onArrival);
  } else {
    // No transition runs here to report the arrival, so the callback is called before this
    // function returns.
    onArrival();
  }
}

}  // namespace stage
