// A picture decoded and made fit for smooth, cheap drawing.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/owned.h"

namespace platform {

struct Bitmap {
  // Only the part of the picture that shows, in a transparent frame one pixel wide. The frame gives
  // a turned picture smooth edges. Transparent pixels next to visible ones take on their colour,
  // because filtering mixes that in, and black would make a dark fringe.
  Surface pixels;
  SDL_Point origin;  // of `pixels`, frame included, in the whole picture
  SDL_Point wholeSize;
  bool isOpaque;  // inside the frame
};

std::optional<Bitmap> makeBitmap(SDL_Surface& picture);

// None for a file that is missing or damaged. Several may run at once, on threads of their own.
std::optional<Bitmap> decodeBitmap(const std::filesystem::path& path);

}  // namespace platform
