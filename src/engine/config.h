// What a game tells the platform about itself before anything is shown.
#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace engine {

struct Config {
  std::string_view title;
  std::string_view documentsName;  // of the documents directory
  std::string_view iconFile;

  // Always shown whole: scaled uniformly to fit the screen, and centred.
  Size contentSize;

  // From this scale on, pictures come from the files that carry the suffix.
  float highResolutionScale = 0;
  std::string_view highResolutionSuffix;
};

}  // namespace engine
