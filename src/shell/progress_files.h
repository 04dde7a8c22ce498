// All that the game keeps: small text files in the documents directory, one number in each.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

class ProgressFiles {
 public:
  explicit ProgressFiles(engine::Platform& platform) : platform_(platform) {}

  // A missing file is created holding "0". One that cannot be read gives "0" and is left alone.
  std::string readDataFile(const std::string& name);
  // The same, but none for a file that is there and cannot be read: it may hold anything, and must
  // not be taken for one that holds nothing yet.
  std::optional<std::string> readStoredText(const std::string& name);

  // A text that cannot be stored is remembered, so the game plays on a full or read-only disk.
  void writeDataFile(const std::string& name, std::string_view text);
  // Says that a file keeps an older text than the game has for it.
  void reportUnsaved(const std::string& name);

  // For as long as it is held, another copy of the game playing on the same files saves nothing,
  // so that a file read meanwhile can be compared and written back.
  std::shared_ptr<const engine::DocumentsHold> hold() { return platform_.holdDocuments(); }

 private:
  engine::Platform& platform_;
  std::map<std::string, std::string> unsaved_;
};

}  // namespace shell
