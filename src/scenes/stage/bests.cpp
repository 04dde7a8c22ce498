#include "scenes/stage/bests.h"

#include <algorithm>

#include "shell/progress_files.h"

namespace stage {
namespace {

// The file's, or one that this copy could not save there, whichever is higher.
int bestKnown(const Stage& stage, const std::string& file) {
  return shell::storedNumber(stage.app.progress.readDataFile(file)).value_or(0);
}

// The same once the round is saved, from what the file holds now; but where it cannot be read, as
// far as this copy knows.
int bestSaved(const Stage& stage, const std::string& file, std::optional<int> stored,
              int bestBefore) {
  return std::max(stored.value_or(bestBefore), stage.app.progress.unsavedBest(file).value_or(0));
}

}  // namespace

void readBests(Stage& stage) {
  const shell::StageId id = stage.definition.stageId;
  stage.bestScore = bestKnown(stage, shell::bestScoreFile(id));
  stage.bestRating = bestKnown(stage, shell::bestRatingFile(id));
}

void saveBests(Stage& stage, int rating) {
  const StageDefinition& definition = stage.definition;
  const std::string scoreFile = shell::bestScoreFile(definition.stageId);
  const std::string ratingFile = shell::bestRatingFile(definition.stageId);
  if (rating > stage.bestRating && definition.consoleLines.resultFile) {
    writeLine(stage, "resultdataFilename:" + ratingFile);
  }
  // Every best that this copy could not save yet, of any stage, is tried again with the round's.
  const shell::StoredBests stored =
      stage.app.progress.saveBests({{scoreFile, stage.score}, {ratingFile, rating}});
  stage.bestScore = bestSaved(stage, scoreFile, stored.at(scoreFile), stage.bestScore);
  stage.bestRating = bestSaved(stage, ratingFile, stored.at(ratingFile), stage.bestRating);
}

}  // namespace stage
