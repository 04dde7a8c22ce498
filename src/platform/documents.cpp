#include "platform/documents.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "platform/descriptor.h"
#include "platform/drafts.h"
#include "platform/owned.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Another process holds the lock only while it saves, for milliseconds a file. One that holds it
// for longer has stalled in the middle, and this copy gives up rather than freeze: its save fails,
// as on a failing disk.
constexpr auto lockPatience = std::chrono::seconds(2);

// The game writes a few digits. Of a file that something else has blown up, the start is enough.
constexpr std::size_t longestText = 4096;

void closeFile(std::FILE* file) { std::fclose(file); }
using File = Owned<std::FILE, closeFile>;

}  // namespace

std::shared_ptr<const FolderLock> Documents::hold() const {
  if (std::shared_ptr<const FolderLock> lock = held_.lock()) return lock;
  if (!directory_) return std::make_shared<const FolderLock>();
  // A process that has stalled may stay so for good. It costs this copy one wait, not one for
  // each save: until the lock is this copy's again, a hold only tries it.
  const auto patience = isLockStalled_ ? std::chrono::milliseconds(0) : lockPatience;
  auto lock = std::make_shared<const FolderLock>(*directory_, patience);
  isLockStalled_ = lock->outcome() == FolderLock::Outcome::refused;
  held_ = lock;
  return lock;
}

engine::Document Documents::read(std::string_view name) const {
  using Status = engine::Document::Status;
  if (!directory_) return {Status::missing};
  const fs::path path = *directory_ / name;
  std::error_code error;
  const fs::file_type type = fs::status(path, error).type();
  if (type == fs::file_type::not_found) return {Status::missing};
  if (type != fs::file_type::regular) return {Status::unreadable};

  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return {Status::unreadable};
  std::string text(longestText, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  if (std::ferror(file.get()) != 0) return {Status::unreadable};
  return {Status::read, text};
}

bool Documents::write(std::string_view name, std::string_view text) const {
  if (!directory_) return false;
  const std::shared_ptr<const FolderLock> lock = hold();
  if (lock->outcome() == FolderLock::Outcome::refused) return false;
  const fs::path path = *directory_ / name;
  const std::optional<Draft> draft = writeDraft(path, text);
  if (!draft) return false;
  removeLeftoverDrafts(path, *draft, lock->isHeld());
  if (std::rename(draft->path.c_str(), path.c_str()) != 0) {
    unlink(draft->path.c_str());
    return false;
  }
  // A rename lives in the folder, and only syncing the folder makes it survive a power cut. A
  // folder that may be written but not opened cannot be synced: the new text is in place all the
  // same.
  const Descriptor& folder = lock->folder();
  return !folder.isOpen() || fsync(folder.get()) == 0;
}

}  // namespace platform
