#include "platform/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

namespace platform {

void writeLine(std::string_view line) { std::cout << line << '\n' << std::flush; }

void writeErrorLine(std::string_view line) { std::cerr << "three-anchors: " << line << '\n'; }

QuietLibraries::QuietLibraries() : standardError_(dup(STDERR_FILENO)) {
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
