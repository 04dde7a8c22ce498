// The documents directory: small files that are read whole and replaced whole.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/platform.h"
#include "platform/descriptor.h"

namespace platform {

// The documents directory, locked against the saves of every other process that locks it too,
// such as a second copy of the game.
class FolderLock : public engine::DocumentsHold {
 public:
  FolderLock() = default;  // of no folder at all
  explicit FolderLock(const std::filesystem::path& folder);

  // Not when the folder is gone, when its file system keeps no locks, or when another process has
  // held it for so long that it must have stopped in the middle of a save.
  bool isHeld() const { return isHeld_; }
  const Descriptor& folder() const { return folder_; }

 private:
  Descriptor folder_{-1};
  bool isHeld_ = false;
};

class Documents {
 public:
  // Without a directory, every file is missing and none can be written.
  explicit Documents(std::optional<std::filesystem::path> directory)
      : directory_(std::move(directory)) {}

  engine::Document read(std::string_view name) const;

  // Whenever the process or the machine stops, the file holds either its old text or the new. A
  // save of another process at the same time gives one whole text or the other, never a mixture.
  bool write(std::string_view name, std::string_view text) const;

  // While it lives, other processes wait to save here. Holds of one process nest: they are all
  // one lock, which this process's own saves share.
  std::shared_ptr<const FolderLock> hold() const;

 private:
  std::optional<std::filesystem::path> directory_;
  mutable std::weak_ptr<const FolderLock> held_;
};

}  // namespace platform
