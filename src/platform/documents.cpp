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
// A process that has stalled may stay so for good. It costs this copy one whole wait, not one for
// each save: until the lock is this copy's again, a hold waits only as long as a round's end of
// another copy takes on a slow disk.
constexpr auto stalledLockPatience = std::chrono::milliseconds(250);
constexpr std::string_view lockedFolder = "another program keeps the save folder locked";

// The game writes a few digits. Of a file that something else has blown up, the start is enough.
constexpr std::size_t longestText = 4096;

void closeFile(std::FILE* file) { std::fclose(file); }
using File = Owned<std::FILE, closeFile>;

}  // namespace

std::shared_ptr<const FolderLock> Documents::hold() const {
  if (std::shared_ptr<const FolderLock> lock = held_.lock()) return lock;
  if (!directory_) return std::make_shared<const FolderLock>();
  const std::chrono::milliseconds patience = isLockStalled_ ? stalledLockPatience : lockPatience;
  auto lock = std::make_shared<const FolderLock>(*directory_, patience);
  isLockStalled_ = lock->outcome() == FolderLock::Outcome::refused;
  held_ = lock;
  return lock;
}

// As a player would write it, without the separator that may end it.
Documents::Documents(const fs::path& directory)
    : directory_(directory.has_filename() ? directory : directory.parent_path()) {}

Documents Documents::withoutDirectory(std::string reason) {
  Documents documents;
  documents.whyNoDirectory_ = std::move(reason);
  return documents;
}

engine::DocumentFault Documents::faultOf(const fs::path& file, std::string_view reason) const {
  return {file.string(), directory_->string(), std::string(reason)};
}

engine::Document Documents::read(std::string_view name) const {
  using Status = engine::Document::Status;
  if (!directory_) return {Status::missing};
  const fs::path path = *directory_ / name;
  const auto unreadable = [&](std::string_view reason) {
    return engine::Document{Status::unreadable, {}, faultOf(path, reason)};
  };
  std::error_code error;
  const fs::file_type type = fs::status(path, error).type();
  if (type == fs::file_type::not_found) return {Status::missing};
  if (error) return unreadable(error.message());
  if (type == fs::file_type::directory) {
    return unreadable(std::make_error_code(std::errc::is_a_directory).message());
  }
  // A pipe, say, which would keep its reader waiting.
  if (type != fs::file_type::regular) return unreadable("Not a file");

  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return unreadable(lastSystemError().message());
  std::string text(longestText, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  if (std::ferror(file.get()) != 0) return unreadable(lastSystemError().message());
  return {Status::read, text};
}

std::optional<engine::DocumentFault> Documents::write(std::string_view name,
                                                      std::string_view text) const {
  if (!directory_) {
    return engine::DocumentFault{std::string(name), "the save folder", whyNoDirectory_};
  }
  const fs::path path = *directory_ / name;
  const std::shared_ptr<const FolderLock> lock = hold();
  if (lock->outcome() == FolderLock::Outcome::refused) return faultOf(path, lockedFolder);
  std::error_code error;
  const std::optional<Draft> draft = writeDraft(path, text, error);
  if (!draft) return faultOf(path, error.message());
  removeLeftoverDrafts(path, *draft, lock->isHeld());
  if (std::rename(draft->path.c_str(), path.c_str()) != 0) {
    error = lastSystemError();
    unlink(draft->path.c_str());
    return faultOf(path, error.message());
  }
  // A rename lives in the folder, and only syncing the folder makes it survive a power cut. A
  // folder that may be written but not opened cannot be synced: the new text is in place all the
  // same.
  const Descriptor& folder = lock->folder();
  if (folder.isOpen() && fsync(folder.get()) != 0) {
    return faultOf(path, lastSystemError().message());
  }
  return std::nullopt;
}

}  // namespace platform
