#include "scenes/stage/destruction.h"

#include "scenes/stage/hud.h"
#include "scenes/stage/poof.h"
#include "shell/numbers.h"
#include "shell/safe_operations.h"

namespace stage {

void onImpact(Stage& stage, const Breakable& piece, float force) {
  const ImpactHandler& handler = piece.impactHandler;
  if (force <= handler.threshold) return;

  stage.sounds.piecePoof.play();
  const int points = piece.isEnemy ? piece.myScore : handler.points;
  if (handler.announcesScore && stage.definition.consoleLines.enemyScore) {
    writeLine(stage, "Score: " + std::to_string(points));
  }
  writeLine(stage, std::string(handler.consoleLine) + shell::formatDecimal(force));

  showPiecePoof(stage, piece.image->position,
                piece.isEnemy ? stage.monsterPoofFade : stage.piecePoofFade);
  // Its body goes with it: it is told of no further impact, and meets nothing in the next step.
  shell::safeRemoveObject(piece.image);
  if (piece.isEnemy) --stage.enemyCount;
  setScore(stage, stage.score + points);
}

}  // namespace stage
