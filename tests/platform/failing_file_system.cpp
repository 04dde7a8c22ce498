// These stand in for the C library's own functions, for every caller in the program: the code
// under test and the standard library alike.
#include "failing_file_system.h"

#include <dirent.h>
#include <dlfcn.h>
#include <sys/file.h>

#include <atomic>
#include <cerrno>

namespace platform {
namespace {

constexpr int noFailure = -1;
std::atomic<int> entriesUntilFailure = noFailure;
std::atomic<bool> locksFail = false;

template <typename Function>
Function* real(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

ListingFails::ListingFails(int entriesFirst) { entriesUntilFailure = entriesFirst; }
ListingFails::~ListingFails() { entriesUntilFailure = noFailure; }
NoLocks::NoLocks() { locksFail = true; }
NoLocks::~NoLocks() { locksFail = false; }

}  // namespace platform

// The C library's own names for the parameters are reserved for it.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" dirent* readdir(DIR* folder) {
  static auto* const next = platform::real<dirent*(DIR*)>("readdir");
  const int left = platform::entriesUntilFailure;
  if (left == 0) {
    errno = EIO;
    return nullptr;
  }
  if (left != platform::noFailure) --platform::entriesUntilFailure;
  return next(folder);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int flock(int file, int operation) noexcept {
  static auto* const next = platform::real<int(int, int)>("flock");
  if (platform::locksFail) {
    errno = ENOLCK;
    return -1;
  }
  return next(file, operation);
}
