#include "scenes/stage/round_end.h"

#include "scenes/stage/aim.h"
#include "scenes/stage/bests.h"
#include "scenes/stage/hud.h"
#include "scenes/stage/pause.h"
#include "scenes/stage/result_panel.h"
#include "scenes/stage/trail.h"
#include "shell/safe_operations.h"

namespace stage {
namespace {

constexpr int bonusPerShotLeft = 20000;
constexpr int topRating = shotsPerRound;

// A touch can end the round at any moment of a shot, so nothing of the shot may be left to run.
void stopPlay(Stage& stage) {
  stage.gameRunning = false;
  stage.roundEnded = true;
  stage.scene.physics.pause();
  offerPause(stage, false);
  stopPrompt(stage);
  stopTrail(stage);
  shell::safeCancelTimer(stage.shotTimer);
  shell::safeCancelTimer(stage.vanishTimer);
  cancelFiring(stage);
}

}  // namespace

void endRound(Stage& stage, Outcome outcome) {
  const bool won = outcome == Outcome::won;
  (won ? stage.sounds.youWin : stage.sounds.youLose).play();
  stopPlay(stage);

  if (won) setScore(stage, stage.score + stage.shotsLeft * bonusPerShotLeft);
  // Enemies can all fall before any shot has ended.
  const int rating = won ? stage.rating.value_or(topRating) : 0;
  saveBests(stage, rating);
  showResultPanel(stage, outcome, rating);
}

}  // namespace stage
