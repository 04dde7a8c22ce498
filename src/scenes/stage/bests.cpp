#include "scenes/stage/bests.h"

#include "shell/progress_files.h"

namespace stage {
namespace {

int readBest(const Stage& stage, const std::string& file) {
  return shell::storedNumber(stage.app.progress.readDataFile(file)).value_or(0);
}

}  // namespace

void readBests(Stage& stage) {
  stage.bestScore = readBest(stage, shell::bestScoreFile(stage.definition.stageId));
  stage.bestRating = readBest(stage, shell::bestRatingFile(stage.definition.stageId));
}

void saveBests(Stage& stage, int rating) {
  // Another copy of the game may have saved a better round since this one began: compare with
  // what is stored now, and let no other copy save until this one has.
  const auto held = stage.app.progress.hold();
  readBests(stage);
  const StageDefinition& definition = stage.definition;
  if (stage.score > stage.bestScore) {
    stage.bestScore = stage.score;
    stage.app.progress.writeDataFile(shell::bestScoreFile(definition.stageId),
                                     std::to_string(stage.bestScore));
  }
  if (rating > stage.bestRating) {
    stage.bestRating = rating;
    const std::string file = shell::bestRatingFile(definition.stageId);
    if (definition.consoleLines.resultFile) writeLine(stage, "resultdataFilename:" + file);
    stage.app.progress.writeDataFile(file, std::to_string(stage.bestRating));
  }
}

}  // namespace stage
