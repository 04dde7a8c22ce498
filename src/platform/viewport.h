// How the content area lies in the window. Drawing and touches both go by it.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace platform {

struct Viewport {
  engine::Size window;         // in the units of the mouse
  engine::Size pixels;         // more than that on a high-density display
  engine::Transform toPixels;  // from content coordinates

  // Scales the content uniformly to fit, and centres it on whole pixels.
  static Viewport fit(engine::Size content, engine::Size window, engine::Size pixels) {
    const float scale = std::min(pixels.width / content.width, pixels.height / content.height);
    const engine::Point origin{std::round((pixels.width - content.width * scale) / 2),
                               std::round((pixels.height - content.height * scale) / 2)};
    return {window, pixels, {.origin = origin, .scale = scale}};
  }

  // A point outside the window is held to its edge.
  engine::Point toContent(engine::Point inWindow) const {
    return toPixels.toInner(
        {std::clamp(inWindow.x, 0.0F, window.width) * (pixels.width / window.width),
         std::clamp(inWindow.y, 0.0F, window.height) * (pixels.height / window.height)});
  }
};

}  // namespace platform
