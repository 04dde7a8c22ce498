// The documents directory: small files that are read whole and replaced whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform.h"

namespace platform {

class Documents {
 public:
  // Without a directory, every file is missing and none can be written.
  explicit Documents(std::optional<std::filesystem::path> directory)
      : directory_(std::move(directory)) {}

  engine::Document read(std::string_view name) const;

  // Whenever the process or the machine stops, the file holds either its old text or the new.
  bool write(std::string_view name, std::string_view text) const;

 private:
  std::optional<std::filesystem::path> directory_;
};

}  // namespace platform
