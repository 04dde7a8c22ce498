/*
 * Routes a touch by the state of the round. A press starts an aim, goes on after a hit or else
 * asks whether the round is decided; a lift releases the aim or a page swipe. While the game runs,
 * a touch in whatever phase also moves a visible aim orb and feeds the swipe.
 */
#include "scenes/stage/touch.h"

#include "scenes/stage/aim.h"
#include "scenes/stage/shot.h"
#include "shell/numbers.h"

namespace stage {
namespace {

void trace(const Stage& stage, const std::string& label, const engine::Touch& touch) {
  if (stage.definition.consoleLines.touches) {
    writeLine(stage, label + shell::formatDecimal(touch.start.y));
  }
}

void onBegan(Stage& stage, const engine::Touch& touch) {
  // The order decides: a touch that can start an aim does so even while awaitingTap is set.
  if (canStartAim(stage, touch.start)) {
    trace(stage, "test1:", touch);
    startAim(stage);
  } else if (stage.awaitingTap) {
    trace(stage, "test2", touch);
    continueAfterHit(stage);
  } else {
    trace(stage, "test3", touch);
    endRoundIfDecided(stage);
  }
}

void onEnded(Stage& stage, const engine::Touch& touch) {
  // With the ball in the air and no longer ready, a lift releases nothing.
  if (stage.cannonBall.isReady) {
    trace(stage, "test5", touch);
    releaseAim(stage, touch.position);
  } else if (!stage.cannonBall.inAir && stage.pageSwipe.swipeEnabled) {
    trace(stage, "test4", touch);
    releaseSwipe(stage.pageSwipe, touch);
  }
}

}  // namespace

void onStageTouch(Stage& stage, const engine::Touch& touch) {
  if (!stage.gameRunning) return;
  if (touch.phase == engine::TouchPhase::began) onBegan(stage, touch);
  if (touch.phase == engine::TouchPhase::ended) onEnded(stage, touch);
  // Read after the handlers, so a change they make to the orb's visibility counts for this same
  // touch.
  if (stage.aimOrb->visible) updateAim(stage, touch.position);
  followDrag(stage.pageSwipe, touch);
}

}  // namespace stage
