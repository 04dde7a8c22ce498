// Between the engine's fractions and SDL's whole numbers.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/geometry.h"

namespace platform {

inline int toWhole(float value) { return static_cast<int>(std::floor(value + 0.5F)); }

inline Uint8 toByte(float share) {
  return static_cast<Uint8>(toWhole(std::clamp(share, 0.0F, 1.0F) * 255));
}

inline engine::Size toSize(int width, int height) {
  return {static_cast<float>(width), static_cast<float>(height)};
}

// One row of a surface of 32-bit pixels.
inline std::span<Uint32> rowOf(SDL_Surface& surface, int y) {
  const std::ptrdiff_t pixelsPerRow = surface.pitch / surface.format->BytesPerPixel;
  return {static_cast<Uint32*>(surface.pixels) + y * pixelsPerRow,
          static_cast<std::size_t>(surface.w)};
}

// Rounds the edges, not the size, so that rectangles that touch still do.
inline SDL_Rect toWholePixels(engine::Rect rect) {
  const int left = toWhole(rect.topLeft.x);
  const int top = toWhole(rect.topLeft.y);
  return {left, top, toWhole(rect.topLeft.x + rect.size.width) - left,
          toWhole(rect.topLeft.y + rect.size.height) - top};
}

}  // namespace platform
