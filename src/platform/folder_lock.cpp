#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace platform {
namespace {

// Another process holds the lock only while it saves, for a millisecond or so.
constexpr auto retryPause = std::chrono::milliseconds(1);

}  // namespace

// The lock is the folder's own, so that locking adds no file to it.
FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience)
    : folder_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!folder_.isOpen()) return;
  const auto givingUp = std::chrono::steady_clock::now() + patience;
  while (flock(folder_.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    const auto now = std::chrono::steady_clock::now();
    if (now >= givingUp) {
      outcome_ = Outcome::refused;
      return;
    }
    std::this_thread::sleep_until(std::min(now + retryPause, givingUp));
  }
  outcome_ = Outcome::held;
}

}  // namespace platform
