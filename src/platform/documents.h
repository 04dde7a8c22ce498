// The documents directory: small files that are read whole and replaced whole.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform.h"
#include "platform/folder_lock.h"

namespace platform {

class Documents {
 public:
  explicit Documents(const std::filesystem::path& directory);
  // Every file is missing, and none can be written, for the reason given, which says where.
  static Documents withoutDirectory(std::string reason);

  // Of a file that is there and cannot be read, gives why.
  engine::Document read(std::string_view name) const;

  // Whenever the process or the machine stops, the file holds either its old text or the new. A
  // save of another process at the same time gives one whole text or the other, never a mixture.
  // Where the folder can be locked, the save is made under the lock or not at all. Gives, when it
  // fails, where and why.
  std::optional<engine::DocumentFault> write(std::string_view name, std::string_view text) const;

  // While it lives, other processes wait to save here. Holds of one process nest: they are all
  // one lock, which this process's own saves share. Another process that keeps the lock for
  // seconds has stalled in the middle of a save: then the hold is refused, and so is every save
  // under it. Until a hold has the lock again, each waits for it only a short while.
  std::shared_ptr<const FolderLock> hold() const;

 private:
  Documents() = default;

  engine::DocumentFault faultOf(const std::filesystem::path& file, std::string_view reason) const;

  std::optional<std::filesystem::path> directory_;
  std::string whyNoDirectory_;
  mutable std::weak_ptr<const FolderLock> held_;
  mutable bool isLockStalled_ = false;
};

}  // namespace platform
