// A folder for one test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "three-anchors-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the path is taken from the pattern
    // afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // Deletes whatever the test left inside, too.
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};

}  // namespace platform
