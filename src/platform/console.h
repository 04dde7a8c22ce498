// Lines on standard output and standard error.
#pragma once

#include <string_view>

namespace platform {

void writeLine(std::string_view line);
void writeErrorLine(std::string_view line);

// While it lives, standard error goes nowhere in a build for playing. Drivers and decoders print
// pages there when they fail, and the game says in one line what matters of it. It goes nowhere
// for every thread at once, so a build for testing leaves it alone.
class QuietLibraries {
 public:
  QuietLibraries();
  QuietLibraries(const QuietLibraries&) = delete;
  QuietLibraries& operator=(const QuietLibraries&) = delete;
  ~QuietLibraries();

 private:
  int standardError_;
};

}  // namespace platform
