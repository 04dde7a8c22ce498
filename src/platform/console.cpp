#include "platform/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

namespace platform {
namespace {

// What a sanitizer reports must never be lost, from whichever thread, so only a build for playing
// keeps the libraries quiet.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
constexpr bool isForPlaying = true;
#else
constexpr bool isForPlaying = false;
#endif

}  // namespace

void writeLine(std::string_view line) { std::cout << line << '\n' << std::flush; }

void writeErrorLine(std::string_view line) { std::cerr << "three-anchors: " << line << '\n'; }

QuietLibraries::QuietLibraries() : standardError_(isForPlaying ? dup(STDERR_FILENO) : -1) {
  if (standardError_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietLibraries::~QuietLibraries() {
  if (standardError_ < 0) return;
  dup2(standardError_, STDERR_FILENO);
  close(standardError_);
}

}  // namespace platform
