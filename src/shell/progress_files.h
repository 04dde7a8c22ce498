// All that the game keeps: small text files in the documents directory, one number in each.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform.h"
#include "shell/stage_id.h"

namespace shell {

inline std::string stageToOpenFile() { return "stage_no.data"; }
inline std::string bestScoreFile(StageId id) { return "stage" + toText(id) + ".data"; }
inline std::string bestRatingFile(StageId id) { return "result" + toText(id) + ".data"; }

// What a file holds until there is something to keep.
inline constexpr std::string_view noResult = "0";

// Any other text counts, even one that is no number.
inline bool isCleared(std::string_view ratingText) { return ratingText != noResult; }

// The number that a file holds, also when it was saved by hand: a text editor ends the line, and
// spaces, tabs and line ends around the digits are no part of the number.
std::optional<int> storedNumber(std::string_view text);

// The bests of a round, by file, in the order in which they are saved.
using AchievedBests = std::vector<std::pair<std::string, int>>;
// What a best file holds: a text that is no number counts as 0. None where it cannot be read.
using StoredBests = std::map<std::string, std::optional<int>>;

class ProgressFiles {
 public:
  explicit ProgressFiles(engine::Platform& platform) : platform_(platform) {}

  // A missing file is created holding "0". One that cannot be read gives "0" and is left alone.
  // Where this copy has a higher best for the file than it holds, one that it could not save
  // there, that best is the text: it counts for as long as the game runs.
  std::string readDataFile(const std::string& name);
  // A failure is reported, with the file's path and the reason.
  void writeDataFile(const std::string& name, std::string_view text);

  // Each file of the round ends holding the highest of what it holds now, what the round achieved
  // for it, and what this copy could not save there before; so does every other file for which
  // this copy keeps a best unsaved. No other copy of the game saves meanwhile. A best that cannot
  // be saved, into a file that cannot be written or cannot be read, is kept for the next time and
  // reported once, with the file's path and the reason. Gives what the files of the round hold now.
  StoredBests saveBests(const AchievedBests& achieved);
  // As the game closes: every best that this copy could not save yet is tried once more, as at a
  // round's end. Where there is none, no file is touched.
  void saveUnsavedBests();
  // A best that this copy could not save into the file yet, and that the file may lack.
  std::optional<int> unsavedBest(const std::string& name) const;

  // Writes down the stage that the next loading scene opens. It is this stage, whatever the file
  // then holds, for another copy of the game may write it, or reading it back may fail.
  void noteStageToOpen(StageId stageId);
  // Before any stage is noted, the one that the file names.
  std::optional<StageId> stageToOpen();

 private:
  // What the file holds, with a missing one created holding "0". One that is there and cannot be
  // read may hold anything, and must not be taken for one that holds nothing yet.
  engine::Document readOrCreate(const std::string& name);
  void createPlaceholder(const std::string& name);
  std::optional<int> saveBest(const std::string& name, int best);
  // Says that the file keeps an older text than the game has for it.
  void keepUnsaved(const std::string& name, int best, const std::string& report);
  // For as long as it is held, another copy of the game playing on the same files saves nothing,
  // so that a file read meanwhile can be compared and written back.
  std::shared_ptr<const engine::DocumentsHold> hold() { return platform_.holdDocuments(); }

  engine::Platform& platform_;
  std::map<std::string, int> unsavedBests_;
  std::optional<StageId> notedStage_;
  bool isPlaceholderFaultReported_ = false;
};

}  // namespace shell
