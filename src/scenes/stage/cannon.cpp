/*
 * Makes the cannon, its ball, the glow and the puffs, and looks after the ball between shots.
 * buildCannon creates everything once, with the ball hidden; loadBall then puts the ball on the
 * cannon, steadyBall corrects it in flight, and parkBall takes it out of play for the next load.
 * cannonRaise is added to each resting place, so the cannon and ball stay together on a raised
 * ship.
 */
#include "scenes/stage/cannon.h"

#include <algorithm>

#include "scenes/common/wave_loop.h"
#include "scenes/stage/ships.h"

namespace stage {
namespace {

constexpr engine::ArtEntry cannonArt{"pic_cannon.png", {20, 70}};
constexpr Point cannonRest{150, 195};
constexpr Point stowedBelowRest{0, 55};
constexpr engine::Tween cannonRise{.y = 0, .time = 4000ms};
// The delay lets the 4000 ms rise finish and adds a pause of 250 ms before the cannon turns.
constexpr engine::Tween cannonTurn{.rotation = 70, .time = 250ms, .delay = 4250ms};

constexpr engine::ArtEntry ballArt{"pic_cannonball.png", {20, 20}};
constexpr Point ballMadeAt{150, 205};
constexpr Point ballWaitsAt{151, 205};
constexpr engine::BodyDefinition ballBody{
    .density = 1.3F, .friction = 1, .shape = engine::Circle{12}, .isFast = true};
constexpr float leastFlightRotation = -45;
constexpr float mostFlightRotation = 30;

constexpr engine::ArtEntry glowArt{"blastglow.png", {54, 54}};
constexpr Point glowOffset{-10, 3};

constexpr engine::ArtEntry ballPoofArt{"pic_poof.png", {80, 70}};
constexpr engine::ArtEntry piecePoofArt{"pic_enemypoof.png", {80, 70}};

void raiseCannon(Stage& stage) {
  // The lift rises while the cannon bobs on it, so the two motions add up instead of fighting.
  const DisplayObject lift = stage.worldGroup.addGroup(stowedBelowRest);
  const Point rest = cannonRest + cannonRaise(stage);
  stage.cannon = lift.addImage(cannonArt, rest);
  stage.scene.transitions.to(lift, cannonRise);
  stage.scene.transitions.to(stage.cannon, cannonTurn);
  common::waveLoop(stage.scene, stage.cannon, {rest.y + bobDepth}, {rest.y}, stage.cannonBobTween);
}

}  // namespace

void buildCannon(Stage& stage) {
  raiseCannon(stage);

  const Point ballPosition = ballMadeAt + cannonRaise(stage);
  stage.trailGroup = stage.worldGroup.addGroup();
  stage.blastGlow = addHidden(stage, glowArt, ballPosition);
  stage.cannonBall.image = addHidden(stage, ballArt, ballPosition);
  stage.cannonBall.body = stage.scene.physics.addBody(stage.cannonBall.image, ballBody);
  stage.ballPoof = addHidden(stage, ballPoofArt);
  stage.piecePoof = addHidden(stage, piecePoofArt);
}

// Reverses parkBall except for the body's type. After parking, the body is still static, so the
// ball rests on the cannon without falling until fireShot makes it dynamic.
void loadBall(Stage& stage) {
  CannonBall& ball = stage.cannonBall;
  ball.image->position = ballWaitsAt + cannonRaise(stage);
  ball.image->rotation = 0;
  ball.image->visible = true;
  ball.body.setActive(true);
  ball.inAir = false;
  ball.isHit = false;
}

void parkBall(const Stage& stage) {
  const CannonBall& ball = stage.cannonBall;
  ball.body.setVelocity({});
  ball.body.setType(engine::BodyType::staticBody);
  ball.body.setActive(false);
  ball.image->visible = false;
  ball.image->rotation = 0;
}

void steadyBall(const Stage& stage) {
  engine::Appearance& ball = *stage.cannonBall.image;
  // Only in the air, because updateAim turns the waiting ball to angles well outside these limits.
  // In flight a rotation of 50 is brought back to 30, and -60 to -45.
  if (stage.cannonBall.inAir) {
    ball.rotation = std::clamp(ball.rotation, leastFlightRotation, mostFlightRotation);
  }
  // Comes after the clamp so that the glow takes the corrected rotation.
  if (stage.blastGlow->visible) {
    stage.blastGlow->rotation = ball.rotation;
    stage.blastGlow->position = ball.position + glowOffset;
  }
}

}  // namespace stage
