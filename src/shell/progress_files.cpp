#include "shell/progress_files.h"

namespace shell {

std::string ProgressFiles::readDataFile(const std::string& name) {
  if (const auto unsaved = unsaved_.find(name); unsaved != unsaved_.end()) return unsaved->second;

  using Status = engine::Document::Status;
  const engine::Document document = platform_.readDocument(name);
  if (document.status == Status::read) return document.text;
  if (document.status == Status::missing) writeDataFile(name, noResult);
  return std::string(noResult);
}

void ProgressFiles::writeDataFile(const std::string& name, std::string_view text) {
  if (platform_.writeDocument(name, text)) {
    unsaved_.erase(name);
  } else {
    unsaved_[name] = text;
    platform_.writeErrorLine("cannot save " + name);
  }
}

}  // namespace shell
