#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <optional>
#include <thread>
#include <utility>

namespace platform {
namespace {

// Another process holds the lock only while it saves, for a millisecond or so.
constexpr auto retryPause = std::chrono::milliseconds(1);

// Each save changes the folder, with the draft that it writes and the rename that puts it in
// place. The time of the folder's last change tells whether the saves of the other processes go
// on; none where it cannot be told.
using Moment = std::pair<std::time_t, decltype(timespec::tv_nsec)>;

std::optional<Moment> lastChangeOf(const Descriptor& folder) {
  struct stat status {};
  if (fstat(folder.get(), &status) != 0) return std::nullopt;
  return Moment{status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

}  // namespace

// The lock is the folder's own, so that locking adds no file to it. Copies of the game that save
// one after another may keep the lock from this one for longer than the patience, and each of them
// only for a moment: the patience runs out only once the folder has stayed unchanged for all of it,
// as under a process that has stalled with the lock.
FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience)
    : folder_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!folder_.isOpen()) return;
  auto givingUp = std::chrono::steady_clock::now() + patience;
  auto lastChange = lastChangeOf(folder_);
  while (flock(folder_.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    const auto now = std::chrono::steady_clock::now();
    if (const auto change = lastChangeOf(folder_); change != lastChange) {
      lastChange = change;
      givingUp = now + patience;
    } else if (now >= givingUp) {
      outcome_ = Outcome::taken;
      return;
    }
    std::this_thread::sleep_for(retryPause);
  }
  outcome_ = Outcome::held;
}

}  // namespace platform
