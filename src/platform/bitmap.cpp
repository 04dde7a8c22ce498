/*
 * Decodes picture files and crops them to their visible part. A picture is converted to one 32-bit
 * format, scanned for its visible bounds, copied into a slightly larger surface and given colour
 * along its transparent edges. The pixel tests and the bleeding need alpha in the top byte, so the
 * conversion comes first. Failure to read, decode, convert or allocate gives an empty result.
 */
#include "platform/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <string_view>

#include "platform/pixel_math.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 alphaMask = 0xFF000000;

bool shows(Uint32 pixel) { return (pixel & alphaMask) != 0; }
bool isSolid(Uint32 pixel) { return (pixel & alphaMask) == alphaMask; }

// The decoder would fill in the rest with grey and call that a success.
bool isCutShortJpeg(std::string_view bytes) {
  return bytes.starts_with("\xFF\xD8") && !bytes.ends_with("\xFF\xD9");
}

struct Coverage {
  SDL_Rect shown{};
  bool isOpaque = true;
};

Coverage coverageOf(SDL_Surface& picture) {
  Coverage coverage;
  for (int y = 0; y < picture.h; ++y) {
    const auto row = rowOf(picture, y);
    coverage.isOpaque = coverage.isOpaque && std::ranges::all_of(row, isSolid);
    const auto left = static_cast<int>(std::ranges::find_if(row, shows) - row.begin());
    if (left == picture.w) continue;
    // Searching from the right gives one past the last visible column: with columns 2 to 4 visible
    // in a row of 8, left is 2, right is 5 and the width is 3.
    const auto right = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), shows));
    const SDL_Rect shownInRow{left, y, right - left, 1};
    // The union with a still empty rectangle is the other one, so the first visible row sets the
    // bounds.
    SDL_UnionRect(&coverage.shown, &shownInRow, &coverage.shown);
  }
  return coverage;
}

void bleedColours(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    const auto row = rowOf(surface, y);
    const auto above = rowOf(surface, std::max(y - 1, 0));
    const auto below = rowOf(surface, std::min(y + 1, surface.h - 1));
    for (std::size_t x = 0; x < row.size(); ++x) {
      if (shows(row[x])) continue;
      const std::size_t left = x > 0 ? x - 1 : x;
      const std::size_t right = std::min(x + 1, row.size() - 1);
      // Alpha is the top byte, so the greatest neighbour is the most visible one.
      const Uint32 neighbour = std::max({above[left], above[x], above[right], row[left], row[right],
                                         below[left], below[x], below[right]});
      // With alpha cleared, the pixel still counts as transparent, so colour spreads by one pixel
      // only, even though the surface is changed in place: a neighbour of 0x80FF0000 leaves
      // 0x00FF0000 here.
      if (shows(neighbour)) row[x] = neighbour & ~alphaMask;
    }
  }
}

}  // namespace

std::optional<Bitmap> makeBitmap(SDL_Surface& picture) {
  const Surface whole(SDL_ConvertSurfaceFormat(&picture, pixelFormat, 0));
  if (!whole) return std::nullopt;
  const auto [shown, isOpaque] = coverageOf(*whole);

  Surface framed(SDL_CreateRGBSurfaceWithFormat(0, shown.w + 2, shown.h + 2, 0, pixelFormat));
  if (!framed) return std::nullopt;
  for (int y = 0; y < shown.h; ++y) {
    std::copy_n(rowOf(*whole, shown.y + y).begin() + shown.x, shown.w,
                rowOf(*framed, y + 1).begin() + 1);
  }
  bleedColours(*framed);
  // The frame shifts the origin by one, so a picture visible from its top left corner gets -1, -1.
  return Bitmap{std::move(framed), {shown.x - 1, shown.y - 1}, {whole->w, whole->h}, isOpaque};
}

PixelFormatsForDecoders::PixelFormatsForDecoders() {
  // Pictures decode into these, and become bitmaps in the last.
  for (const Uint32 format :
       {Uint32{SDL_PIXELFORMAT_RGB24}, Uint32{SDL_PIXELFORMAT_RGBA32}, pixelFormat}) {
    held_.emplace_back(SDL_AllocFormat(format));
  }
}

Surface decodePicture(const std::filesystem::path& path) {
  const std::optional<std::string> file = readWholeFile(path);
  if (!file || isCutShortJpeg(*file)) return nullptr;
  // SDL_TRUE makes the library close the reader, also when decoding fails.
  return Surface(IMG_Load_RW(readerOf(*file), SDL_TRUE));
}

std::optional<Bitmap> decodeBitmap(const std::filesystem::path& path) {
  const Surface picture = decodePicture(path);
  return picture ? makeBitmap(*picture) : std::nullopt;
}

}  // namespace platform
