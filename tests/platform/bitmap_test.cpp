/*
 * Checks that makeBitmap cuts a picture down to its visible part, with a border one pixel wide
 * that has the edge's colour but no opacity.
 */
#include "platform/bitmap.h"

#include <gmock/gmock.h>

#include <array>

namespace platform {
namespace {

TEST(Bitmap, IsTrimmedAndFramedInTheColourOfItsEdge) {
  constexpr Uint32 red = 0xFFFF0000;
  constexpr Uint32 clearRed = 0x00FF0000;
  std::array<Uint32, 20> pixels{};
  // The only visible pixel is at x 3, y 1. With the border around it, the result starts at (2, 0)
  // and measures 3 by 3.
  pixels[1 * 5 + 3] = red;
  // SDL does not copy these pixels, so the array must outlive the surface. A row takes 5 * 4 = 20
  // bytes.
  const Surface picture(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 5, 4, 32, 20, SDL_PIXELFORMAT_ARGB8888));

  const Bitmap bitmap = makeBitmap(*picture).value();
  EXPECT_FALSE(bitmap.isOpaque);
  EXPECT_EQ(std::pair(bitmap.origin.x, bitmap.origin.y), std::pair(2, 0));
  ASSERT_EQ(std::pair(bitmap.pixels->w, bitmap.pixels->h), std::pair(3, 3));
  const auto* framed = static_cast<const Uint32*>(bitmap.pixels->pixels);
  // Reading nine in a row needs rows without padding: 3 * 4 = 12 bytes each.
  EXPECT_THAT(std::vector(framed, framed + 9),
              testing::ElementsAre(clearRed, clearRed, clearRed, clearRed, red, clearRed, clearRed,
                                   clearRed, clearRed));
}

}  // namespace
}  // namespace platform
