#include "shell/progress_files.h"

#include <algorithm>
#include <utility>

#include "shell/numbers.h"

namespace shell {
namespace {

std::string cannotSave(const engine::DocumentFault& fault) {
  return "cannot save " + fault.path + ": " + fault.reason;
}

}  // namespace

std::optional<int> storedNumber(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  return parseWholeNumber(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

std::string ProgressFiles::readDataFile(const std::string& name) {
  engine::Document stored = readOrCreate(name);
  std::string text = stored.status == engine::Document::Status::read ? std::move(stored.text)
                                                                     : std::string(noResult);
  const std::optional<int> unsaved = unsavedBest(name);
  if (unsaved && *unsaved > storedNumber(text).value_or(0)) return std::to_string(*unsaved);
  return text;
}

engine::Document ProgressFiles::readOrCreate(const std::string& name) {
  using Status = engine::Document::Status;
  engine::Document document = platform_.readDocument(name);
  if (document.status != Status::missing) return document;
  // Another copy of the game may be saving it just now, and a best is never to become "0".
  const auto held = hold();
  document = platform_.readDocument(name);
  if (document.status != Status::missing) return document;
  createPlaceholder(name);
  return {Status::read, std::string(noResult)};
}

// The menus create the files of every stage that they show, played or not. Where the folder takes
// no new file, one line says so for the whole game, not one for each.
void ProgressFiles::createPlaceholder(const std::string& name) {
  const std::optional<engine::DocumentFault> fault = platform_.writeDocument(name, noResult);
  if (fault && !std::exchange(isPlaceholderFaultReported_, true)) {
    platform_.writeErrorLine("cannot save files in " + fault->folder + ": " + fault->reason);
  }
}

void ProgressFiles::writeDataFile(const std::string& name, std::string_view text) {
  if (const auto fault = platform_.writeDocument(name, text)) {
    platform_.writeErrorLine(cannotSave(*fault));
  }
}

StoredBests ProgressFiles::saveBests(const AchievedBests& achieved) {
  // Another copy of the game may have saved a better best since: each file is compared with what
  // it holds now, and no other copy saves until this one has.
  const auto held = hold();
  StoredBests stored;
  // Each file once: the round's with what an earlier round could not save there, then the rest.
  for (const auto& [name, best] : achieved) {
    stored[name] = saveBest(name, std::max(best, unsavedBest(name).value_or(best)));
  }
  for (const auto& [name, best] : std::map(unsavedBests_)) {  // a copy, which saving leaves whole
    if (!stored.contains(name)) saveBest(name, best);
  }
  return stored;
}

void ProgressFiles::saveUnsavedBests() {
  if (!unsavedBests_.empty()) saveBests({});
}

// Gives what the file holds once `best` is kept.
std::optional<int> ProgressFiles::saveBest(const std::string& name, int best) {
  const engine::Document stored = readOrCreate(name);
  if (stored.status == engine::Document::Status::unreadable) {
    // It may hold a higher best than this copy knows of, so it is left as it is. No file holds
    // less than nothing: a best of 0 needs no saving.
    if (best > 0) {
      keepUnsaved(
          name, best,
          "cannot save " + stored.fault.path + ", which cannot be read: " + stored.fault.reason);
    }
    return std::nullopt;
  }
  const int storedBest = storedNumber(stored.text).value_or(0);
  if (best > storedBest) {
    if (const auto fault = platform_.writeDocument(name, std::to_string(best))) {
      keepUnsaved(name, best, cannotSave(*fault));
      return storedBest;
    }
  }
  unsavedBests_.erase(name);
  return std::max(best, storedBest);
}

// Each best is reported once, however often it fails: a folder that takes nothing would otherwise
// repeat every earlier stage's at each round's end.
void ProgressFiles::keepUnsaved(const std::string& name, int best, const std::string& report) {
  const auto [kept, isNew] = unsavedBests_.try_emplace(name, best);
  if (!isNew && kept->second == best) return;
  kept->second = best;
  platform_.writeErrorLine(report);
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
