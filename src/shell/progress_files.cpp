#include "shell/progress_files.h"

#include <algorithm>
#include <utility>

#include "shell/numbers.h"

namespace shell {

std::optional<int> storedNumber(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  return parseWholeNumber(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

std::string ProgressFiles::readDataFile(const std::string& name) {
  std::string text = readStoredText(name).value_or(std::string(noResult));
  const std::optional<int> unsaved = unsavedBest(name);
  if (unsaved && *unsaved > storedNumber(text).value_or(0)) return std::to_string(*unsaved);
  return text;
}

std::optional<std::string> ProgressFiles::readStoredText(const std::string& name) {
  using Status = engine::Document::Status;
  engine::Document document = platform_.readDocument(name);
  if (document.status == Status::missing) {
    // Another copy of the game may be saving it just now, and a best is never to become "0".
    const auto held = hold();
    document = platform_.readDocument(name);
    if (document.status == Status::missing) writeDataFile(name, noResult);
  }
  if (document.status == Status::unreadable) return std::nullopt;
  return document.status == Status::read ? document.text : std::string(noResult);
}

void ProgressFiles::writeDataFile(const std::string& name, std::string_view text) {
  if (!platform_.writeDocument(name, text)) reportUnsaved(name);
}

void ProgressFiles::reportUnsaved(const std::string& name) {
  platform_.writeErrorLine("cannot save " + name);
}

StoredBests ProgressFiles::saveBests(const AchievedBests& achieved) {
  // Another copy of the game may have saved a better best since: each file is compared with what
  // it holds now, and no other copy saves until this one has.
  const auto held = hold();
  std::map<std::string, int> earlier = std::exchange(unsavedBests_, {});
  StoredBests stored;
  // Each file once: the round's first, with what an earlier round could not save there.
  for (const auto& [name, best] : achieved) {
    const auto unsaved = earlier.extract(name);
    stored[name] = saveBest(name, unsaved ? std::max(best, unsaved.mapped()) : best);
  }
  for (const auto& [name, best] : earlier) saveBest(name, best);
  return stored;
}

void ProgressFiles::saveUnsavedBests() {
  if (!unsavedBests_.empty()) saveBests({});
}

// Gives what the file holds once `best` is kept.
std::optional<int> ProgressFiles::saveBest(const std::string& name, int best) {
  const std::optional<std::string> text = readStoredText(name);
  if (!text) {
    // It may hold a higher best than this copy knows of, so it is left as it is. No file holds
    // less than nothing: a best of 0 needs no saving.
    if (best > 0) keepUnsaved(name, best);
    return std::nullopt;
  }
  const int stored = storedNumber(*text).value_or(0);
  if (best > stored) {
    if (platform_.writeDocument(name, std::to_string(best))) return best;
    keepUnsaved(name, best);
  }
  return stored;
}

void ProgressFiles::keepUnsaved(const std::string& name, int best) {
  unsavedBests_[name] = best;
  reportUnsaved(name);
}

std::optional<int> ProgressFiles::unsavedBest(const std::string& name) const {
  const auto unsaved = unsavedBests_.find(name);
  if (unsaved == unsavedBests_.end()) return std::nullopt;
  return unsaved->second;
}

void ProgressFiles::noteStageToOpen(StageId stageId) {
  notedStage_ = stageId;
  writeDataFile(stageToOpenFile(), toText(stageId));
}

std::optional<StageId> ProgressFiles::stageToOpen() {
  if (notedStage_) return notedStage_;
  return parseStageId(readDataFile(stageToOpenFile()));
}

}  // namespace shell
