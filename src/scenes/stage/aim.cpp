/*
 * Turns a drag that begins near the cannon into a shot. canStartAim decides whether a touch may
 * aim, startAim shows the orb on the ball, updateAim turns the cannon and sizes the orb to the
 * drag, and releaseAim shrinks the orb away. Only when that orbShrink transition ends does
 * fireShot launch the ball, so until then cancelFiring can still stop it.
 */
#include "scenes/stage/aim.h"

#include <cmath>

#include "scenes/stage/pause.h"
#include "scenes/stage/trail.h"

namespace stage {
namespace {

// The edges themselves lie outside.
constexpr struct {
  float left = 115;
  float right = 180;
  float top = 160;
  float bottom = 230;
} aimZone;

constexpr engine::ArtEntry orbArt{"pic_orb.png", {96, 96}};
constexpr float orbAlpha = 0.75F;
constexpr float orbScalePerPoint = -0.02F;
constexpr engine::Tween shrinkAway{.scale = 0.1F, .time = 175ms};

// A drag's angle counts from the right, a rotation from straight up, and the shot goes the other
// way.
constexpr float dragToRotation = 90 + 180;

constexpr float forcePerPoint = 2.15F;

// In double precision, in which a drag along an axis or a diagonal comes out whole.
float wholeDegrees(Point drag) {
  const double radians = std::atan2(static_cast<double>(drag.y), static_cast<double>(drag.x));
  return static_cast<float>(std::ceil(radians / std::numbers::pi * 180));
}

void fireShot(Stage& stage, Point releasePoint) {
  CannonBall& ball = stage.cannonBall;
  const Point centre = ball.image->position;
  stage.aimOrb->visible = false;
  stage.pageSwipe.swipeEnabled = false;

  stage.sounds.whoosh.play();
  // parkBall leaves the body static, and a force does not move a static body, so the type has to
  // change first.
  ball.body.setType(engine::BodyType::dynamicBody);
  // The push runs from the finger towards the ball and grows with the drag: a release 40 points
  // left of the ball gives a force of 40 * 2.15 = 86 to the right.
  ball.body.applyForce((centre - releasePoint) * forcePerPoint, centre);
  ball.isReady = false;
  ball.inAir = true;

  startTrail(stage);
  stage.blastGlow->position = centre;
  stage.blastGlow->visible = true;
}

}  // namespace

void buildAimOrb(Stage& stage) {
  stage.aimOrb = addHidden(stage, orbArt);
  stage.aimOrb->alpha = orbAlpha;
}

bool canStartAim(const Stage& stage, Point touchStart) {
  // The zone is laid out for a cannon that is not raised, so the raise is taken off the touch
  // instead of being added to each edge.
  const auto [x, y] = touchStart - cannonRaise(stage);
  return x > aimZone.left && x < aimZone.right && y > aimZone.top && y < aimZone.bottom &&
         !stage.cannonBall.inAir && stage.pageSwipe.viewSide == common::ViewSide::left;
}

void startAim(Stage& stage) {
  stage.cannonBall.isReady = true;
  stage.aimOrb->position = stage.cannonBall.image->position;
  stage.aimOrb->visible = true;
}

void updateAim(const Stage& stage, Point finger) {
  const Point drag = finger - stage.cannonBall.image->position;
  stage.aimOrb->scale = orbScalePerPoint * std::ceil(length(drag));
  // With y pointing down, a drag to the lower left has an angle of 135, and 135 + 270 = 405 is the
  // same as 45: the cannon points to the upper right.
  stage.cannon->rotation = stage.cannonBall.image->rotation = wholeDegrees(drag) + dragToRotation;
}

void releaseAim(Stage& stage, Point finger) {
  if (stage.orbShrink.isRunning()) return;  // one aim fires once
  stage.orbShrink = stage.scene.transitions.to(stage.aimOrb, shrinkAway,
                                               [&stage, finger] { fireShot(stage, finger); });
  stage.sounds.blastOff.play();
  offerPause(stage, false);
}

void cancelFiring(const Stage& stage) {
  // fireShot would have hidden the orb, but it will not run now. The test must come before the
  // cancel, after which the transition no longer counts as running.
  if (stage.orbShrink.isRunning()) stage.aimOrb->visible = false;
  stage.orbShrink.cancel();
}

}  // namespace stage
