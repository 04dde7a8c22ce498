/*
 * Takes each shot from the pan to the cannon to the point where the round goes on or ends. Once
 * the ball flies, onBallCollision or watchForMiss, whichever comes first, ends the shot through
 * endShot. After a contact the ball lingers, vanishes and the player is asked to tap; after a miss
 * the next step follows by itself. The waits are kept in shotTimer and vanishTimer, which the end
 * of the round cancels, so a new delayed step needs a handle that is cancelled there too.
 */
#include "scenes/stage/shot.h"

#include "scenes/stage/camera.h"
#include "scenes/stage/cannon.h"
#include "scenes/stage/hud.h"
#include "scenes/stage/pause.h"
#include "scenes/stage/piece_catalogue.h"
#include "scenes/stage/poof.h"
#include "scenes/stage/round_end.h"
#include "scenes/stage/ships.h"
#include "scenes/stage/trail.h"

namespace stage {
namespace {

constexpr float worldWidth = 960;
constexpr float waterLine = 300;

// How long the ball stays in play after its first contact.
constexpr auto lingerOnTarget = 500ms;
// Together with promptDelay, the wait for a tap begins 800 ms after a contact with a target and
// 2000 ms after any other.
constexpr auto lingerElsewhere = 1700ms;
constexpr auto promptDelay = 300ms;
constexpr auto pauseAfterMiss = 300ms;

enum class ShotEnd { hitTarget, hitElsewhere, miss };

std::optional<Outcome> decidedOutcome(const Stage& stage) {
  // The win is tested first, so a last shot that fells the last enemy wins although no shot is
  // left.
  if (stage.enemyCount < 1) return Outcome::won;
  if (stage.shotsLeft < 1) return Outcome::lost;
  return std::nullopt;
}

void setUpShot(Stage& stage) {
  // The round can end while the camera is still on its way to the cannon, and then no ball may be
  // loaded.
  if (stage.roundEnded) return;
  bringShipsToFront(stage);
  loadBall(stage);
  if (!stage.newRoundPlayed) stage.sounds.newRound.play();
  stage.newRoundPlayed = true;
  stage.gameRunning = true;
  stage.pageSwipe.swipeEnabled = true;
  offerPause(stage, true);
}

void awaitTap(Stage& stage) {
  stage.awaitingTap = true;
  startPrompt(stage);
}

void vanishBall(Stage& stage) {
  parkBall(stage);
  stage.sounds.ballPoof.play();
  showBallPoof(stage);
  panToTarget(stage);
  stage.shotTimer = stage.scene.timers.after(promptDelay, [&stage] { awaitTap(stage); });
}

// What comes next is settled now, whatever still falls during the pause.
void goOnAfterMiss(Stage& stage) {
  parkBall(stage);
  stage.shotTimer =
      stage.scene.timers.after(pauseAfterMiss, [&stage, outcome = decidedOutcome(stage)] {
        if (outcome) {
          endRound(stage, *outcome);
        } else {
          prepareShot(stage);
        }
      });
}

// Setting isHit first keeps later contacts, or leaving the world, from costing a second shot. The
// rating falls with each shot ended: after the first, 4 are left and it is 5; after the fifth it
// is 1.
void endShot(Stage& stage, ShotEnd end) {
  stage.cannonBall.isHit = true;
  stage.blastGlow->visible = false;
  stopTrail(stage);
  --stage.shotsLeft;
  stage.rating = stage.shotsLeft + 1;
  dimUsedShots(stage);

  if (end == ShotEnd::miss) {
    goOnAfterMiss(stage);
  } else {
    const auto linger = end == ShotEnd::hitTarget ? lingerOnTarget : lingerElsewhere;
    stage.vanishTimer = stage.scene.timers.after(linger, [&stage] { vanishBall(stage); });
  }
}

bool isTarget(const engine::Body& body) {
  const std::string_view name = body.myName();
  return name == material::wood || name == material::stone || name == material::monster;
}

}  // namespace

void prepareShot(Stage& stage) {
  panToCannon(stage, [&stage] { setUpShot(stage); });
}

void onBallCollision(Stage& stage, const engine::Body& other) {
  // Each contact is heard, even when the shot has already ended.
  stage.sounds.impact.play();
  if (stage.cannonBall.isHit) return;
  if (stage.definition.consoleLines.ballHit) {
    writeLine(stage, "=============ghostObject Hit Event=============");
  }
  endShot(stage, isTarget(other) ? ShotEnd::hitTarget : ShotEnd::hitElsewhere);
}

void watchForMiss(Stage& stage) {
  const auto [x, y] = stage.cannonBall.image->position;
  // There is no limit at the top, so a ball shot above the screen is still in play and may come
  // down on the target.
  const bool leftTheWorld = x >= worldWidth || x < 0 || y >= waterLine;
  if (leftTheWorld && !stage.cannonBall.isHit) endShot(stage, ShotEnd::miss);
}

// After a hit the outcome is decided only at the tap, so enemies that fell while the ball lingered
// or the prompt blinked still count.
void continueAfterHit(Stage& stage) {
  stage.awaitingTap = false;
  stopPrompt(stage);
  if (!endRoundIfDecided(stage)) prepareShot(stage);
}

bool endRoundIfDecided(Stage& stage) {
  const auto outcome = decidedOutcome(stage);
  if (outcome) endRound(stage, *outcome);
  return outcome.has_value();
}

}  // namespace stage
