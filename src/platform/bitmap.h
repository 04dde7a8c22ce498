// A picture decoded and made fit for smooth, cheap drawing.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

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

// None for a file that is missing or damaged. Several may run at once, on threads of their own,
// while a PixelFormatsForDecoders lives.
Surface decodePicture(const std::filesystem::path& path);  // the whole picture, as it is
std::optional<Bitmap> decodeBitmap(const std::filesystem::path& path);

// SDL shares one description of each pixel format among all pictures, behind a lock that the
// thread sanitizer cannot see. Held from before the decoders start until after they end, the
// descriptions of the formats that pictures decode into are neither made nor freed by them, so
// that the sanitizer finds what matters.
class PixelFormatsForDecoders {
 public:
  PixelFormatsForDecoders();

 private:
  std::vector<Owned<SDL_PixelFormat, SDL_FreeFormat>> held_;
};

}  // namespace platform
