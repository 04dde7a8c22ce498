#include "platform/documents.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/owned.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Another process holds the lock only while it saves, for milliseconds. One that holds it for
// longer has stalled in the middle, and this save goes on without the lock rather than freeze.
constexpr auto lockPatience = std::chrono::seconds(2);
constexpr auto lockRetryPause = std::chrono::milliseconds(1);

// The game writes a few digits. Of a file that something else has blown up, the start is enough.
constexpr std::size_t longestText = 4096;

void closeFile(std::FILE* file) { std::fclose(file); }
using File = Owned<std::FILE, closeFile>;

bool writeAll(int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(file, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A draft is named for its file, its process and its place among that process's saves.
constexpr std::string_view draftEnding = ".tmp";
constexpr int mostDraftNames = 100;

// Any draft of the file, also one that an earlier version of the game named by the ending alone.
bool isDraftOf(std::string_view entry, std::string_view name) {
  return entry.size() >= name.size() + draftEnding.size() && entry.starts_with(name) &&
         entry[name.size()] == '.' && entry.ends_with(draftEnding);
}

void removeDraftsOf(const fs::path& folder, std::string_view name) {
  std::vector<fs::path> drafts;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (isDraftOf(entry.path().filename().native(), name)) drafts.push_back(entry.path());
  }
  // A folder stays: it is no draft, and a draft finds another name.
  for (const fs::path& draft : drafts) unlink(draft.c_str());
}

// The draft is a new file of this save's own, under a name that nothing else has, so that nothing
// is written through a link planted there or into another save's draft.
std::optional<fs::path> writeDraft(const fs::path& path, std::string_view text) {
  static std::atomic<unsigned> drafts = 0;
  const std::string stem = path.string() + "." + std::to_string(getpid()) + ".";
  for (int tries = 0; tries < mostDraftNames; ++tries) {
    const fs::path draft = stem + std::to_string(++drafts) + std::string(draftEnding);
    const Descriptor file(
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.isOpen()) {
      if (errno == EEXIST) continue;  // a killed save's, or something else altogether
      return std::nullopt;
    }
    if (writeAll(file.get(), text) && fsync(file.get()) == 0) return draft;
    unlink(draft.c_str());
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder)
    : folder_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!folder_.isOpen()) return;
  const auto givingUp = std::chrono::steady_clock::now() + lockPatience;
  while (flock(folder_.get(), LOCK_EX | LOCK_NB) != 0) {
    const bool isTaken = errno == EWOULDBLOCK || errno == EINTR;
    if (!isTaken || std::chrono::steady_clock::now() >= givingUp) return;
    std::this_thread::sleep_for(lockRetryPause);
  }
  isHeld_ = true;
}

std::shared_ptr<const FolderLock> Documents::hold() const {
  std::shared_ptr<const FolderLock> lock = held_.lock();
  if (lock) return lock;
  lock = directory_ ? std::make_shared<const FolderLock>(*directory_)
                    : std::make_shared<const FolderLock>();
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
  // No other save is under way, so any draft of this file is left from a save that was killed.
  if (lock->isHeld()) removeDraftsOf(*directory_, name);

  const fs::path path = *directory_ / name;
  const std::optional<fs::path> draft = writeDraft(path, text);
  if (!draft) return false;
  if (std::rename(draft->c_str(), path.c_str()) != 0) {
    unlink(draft->c_str());
    return false;
  }
  // A rename lives in the folder, and only syncing the folder makes it survive a power cut.
  return fsync(lock->folder().get()) == 0;
}

}  // namespace platform
