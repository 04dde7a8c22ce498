#include "scenes/stage/bests.h"

#include <algorithm>

#include "shell/progress_files.h"

namespace stage {
namespace {

// A text that is no number counts as 0, as no best yet. A file that cannot be read gives none.
std::optional<int> storedBest(const Stage& stage, const std::string& file) {
  const std::optional<std::string> text = stage.app.progress.readStoredText(file);
  if (!text) return std::nullopt;
  return shell::storedNumber(*text).value_or(0);
}

// Raises `best` to what the round achieved where that beats the best stored now, and says whether
// the file is to be written. A file that is there but cannot be read may hold a higher best than
// any this copy knows of, so the round goes unsaved and the file keeps its text.
bool raiseBest(Stage& stage, const std::string& file, int& best, int achieved) {
  const std::optional<int> stored = storedBest(stage, file);
  if (!stored) {
    stage.app.progress.reportUnsaved(file);
    best = std::max(best, achieved);
    return false;
  }
  best = *stored;
  if (achieved <= best) return false;
  best = achieved;
  return true;
}

}  // namespace

void readBests(Stage& stage) {
  const shell::StageId id = stage.definition.stageId;
  stage.bestScore = storedBest(stage, shell::bestScoreFile(id)).value_or(0);
  stage.bestRating = storedBest(stage, shell::bestRatingFile(id)).value_or(0);
}

void saveBests(Stage& stage, int rating) {
  // Another copy of the game may have saved a better round since this one began: compare with
  // what is stored now, and let no other copy save until this one has.
  const auto held = stage.app.progress.hold();
  const StageDefinition& definition = stage.definition;
  const std::string scoreFile = shell::bestScoreFile(definition.stageId);
  if (raiseBest(stage, scoreFile, stage.bestScore, stage.score)) {
    stage.app.progress.writeDataFile(scoreFile, std::to_string(stage.bestScore));
  }
  const std::string ratingFile = shell::bestRatingFile(definition.stageId);
  if (raiseBest(stage, ratingFile, stage.bestRating, rating)) {
    if (definition.consoleLines.resultFile) writeLine(stage, "resultdataFilename:" + ratingFile);
    stage.app.progress.writeDataFile(ratingFile, std::to_string(stage.bestRating));
  }
}

}  // namespace stage
