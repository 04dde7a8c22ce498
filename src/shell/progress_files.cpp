#include "shell/progress_files.h"

#include "shell/numbers.h"

namespace shell {

std::optional<int> storedNumber(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  return parseWholeNumber(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

std::string ProgressFiles::readDataFile(const std::string& name) {
  return readStoredText(name).value_or(std::string(noResult));
}

std::optional<std::string> ProgressFiles::readStoredText(const std::string& name) {
  if (const auto unsaved = unsaved_.find(name); unsaved != unsaved_.end()) return unsaved->second;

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
  if (platform_.writeDocument(name, text)) {
    unsaved_.erase(name);
  } else {
    unsaved_[name] = text;
    reportUnsaved(name);
  }
}

void ProgressFiles::reportUnsaved(const std::string& name) {
  platform_.writeErrorLine("cannot save " + name);
}

}  // namespace shell
