// The warm rim and soft shadow round a line of text, which let it read on any picture behind it:
// white on a pale sky as well as over other letters.
#pragma once

#include <span>
#include <vector>

#include "engine/platform.h"
#include "platform/owned.h"

namespace platform {

struct TextOutline {
  struct Ring {
    int reach = 0;  // in pixels beyond the letters' edge
    engine::Colour colour;
  };

  std::vector<Ring> rings;  // from the outermost in
  int shadowDrop = 0;       // in pixels, straight down
  int shadowBlur = 0;       // in pixels

  // How far the picture reaches beyond the letters on each side.
  int margin() const { return (rings.empty() ? 0 : rings.front().reach) + shadowDrop + shadowBlur; }
};

// In proportion to the letters' size in pixels, so that it looks the same at every scale. Light
// letters lie in a dark rim. Dark letters lie in a light one, edged with a thin dark line so that
// the rim shows on a pale sky too.
TextOutline outlineFor(engine::Colour letters, float pixelSize);

// The letters on their rings, which cast a soft shadow. Each ring is the same line of text
// thickened by its reach. The picture is the letters grown by the margin on every side, so that
// they keep their centre.
Surface outlined(SDL_Surface& letters, std::span<const Surface> rings, const TextOutline& outline);

}  // namespace platform
