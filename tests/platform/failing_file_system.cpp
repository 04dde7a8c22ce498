// These stand in for the C library's own functions, for every caller in the program: the code
// under test and the standard library alike.
#include "failing_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <optional>

#include "c_library.h"

namespace platform {
namespace {

// Lies outside the counts, which run from 0 up, so that readdir can tell "no fault set" from 0,
// "fail now".
constexpr int noFailure = -1;
std::atomic<int> entriesUntilFailure = noFailure;
std::atomic<bool> locksFail = false;
std::atomic<std::optional<FolderFault>> folderFault;
std::atomic<bool> fileStatusFails = false;
std::atomic<int> faultsStruck = 0;  // of any fault, since a FolderFails last began

// Reports as the C library does, -1 with the reason in errno, and counts the failure for
// FolderFails::failures(). A failure that the real function reports does not pass through here and
// is not counted.
int fail(int error) {
  ++faultsStruck;
  errno = error;
  return -1;
}

}  // namespace

ListingFails::ListingFails(int entriesFirst) { entriesUntilFailure = entriesFirst; }
ListingFails::~ListingFails() { entriesUntilFailure = noFailure; }
FolderFails::FolderFails(FolderFault fault) {
  // Cleared before the fault is set, so that a failure struck on another thread from then on is
  // not wiped from the count.
  faultsStruck = 0;
  folderFault = fault;
}
FolderFails::~FolderFails() { folderFault = std::nullopt; }
int FolderFails::failures() { return faultsStruck; }
FileStatusFails::FileStatusFails() { fileStatusFails = true; }
FileStatusFails::~FileStatusFails() { fileStatusFails = false; }
NoLocks::NoLocks() { locksFail = true; }
NoLocks::~NoLocks() { locksFail = false; }

}  // namespace platform

// The C library's own names for the parameters are reserved for it.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" dirent* readdir(DIR* folder) {
  static auto* const next = platform::realFunction<dirent*(DIR*)>("readdir");
  const int left = platform::entriesUntilFailure;
  // With entriesFirst 2, two calls pass and take the count to 1 and then 0; the third fails, and
  // so does each later one, as 0 is not counted down. One count serves all folders. A null also
  // marks the end of a folder, so errno is what tells the two apart.
  if (left == 0) {
    platform::fail(EIO);
    return nullptr;
  }
  if (left != platform::noFailure) --platform::entriesUntilFailure;
  return next(folder);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int flock(int file, int operation) noexcept {
  static auto* const next = platform::realFunction<int(int, int)>("flock");
  if (platform::locksFail) return platform::fail(ENOLCK);
  return next(file, operation);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int open(const char* path, int flags, ...) {
  static auto* const next = platform::realFunction<int(const char*, int, ...)>("open");
  if (platform::folderFault.load() == platform::FolderFault::opening &&
      (flags & O_DIRECTORY) != 0) {
    return platform::fail(EACCES);
  }
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list rest;
    va_start(rest, flags);
    mode = va_arg(rest, mode_t);
    va_end(rest);
  }
  return next(path, flags, mode);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int fsync(int file) {
  static auto* const next = platform::realFunction<int(int)>("fsync");
  struct stat status {};
  // fstat here is the replacement below, which lets folders through, so FileStatusFails does not
  // hide a folder from this check.
  if (platform::folderFault.load() == platform::FolderFault::syncing && fstat(file, &status) == 0 &&
      S_ISDIR(status.st_mode)) {
    return platform::fail(EIO);
  }
  return next(file);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int fstat(int file, struct stat* status) noexcept {
  static auto* const next = platform::realFunction<int(int, struct stat*)>("fstat");
  // The real call goes first, since its answer is what tells a folder from another file.
  const int outcome = next(file, status);
  if (platform::fileStatusFails && outcome == 0 && !S_ISDIR(status->st_mode)) {
    return platform::fail(EIO);
  }
  return outcome;
}
