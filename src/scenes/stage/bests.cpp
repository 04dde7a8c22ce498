#include "scenes/stage/bests.h"

#include "shell/numbers.h"

namespace stage {
namespace {

int readBest(const Stage& stage, const std::string& file) {
  return shell::parseWholeNumber(stage.app.progress.readDataFile(file)).value_or(0);
}

}  // namespace

void readBests(Stage& stage) {
  stage.bestScore = readBest(stage, shell::bestScoreFile(stage.definition.stageId));
  stage.bestRating = readBest(stage, shell::bestRatingFile(stage.definition.stageId));
}

void saveBests(Stage& stage, int rating) {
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
