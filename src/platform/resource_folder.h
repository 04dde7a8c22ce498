// Where the pictures, sounds and fonts lie.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace platform {

class ResourceFolder {
 public:
  // Beside the program in a build tree, or in the data directory of wherever it is installed.
  static std::optional<std::filesystem::path> find();

  explicit ResourceFolder(std::filesystem::path path) : path_(std::move(path)) {}

  std::filesystem::path pathOf(std::string_view file) const { return path_ / file; }

  // Says so on standard error, once for each file.
  void reportUnusable(const std::string& file);

 private:
  std::filesystem::path path_;
  std::set<std::string> reported_;
};

}  // namespace platform
