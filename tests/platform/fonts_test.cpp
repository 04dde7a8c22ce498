/*
 * Compares text drawn by Fonts, pixel by pixel, with the same text drawn straight by SDL_ttf from
 * the same font file at the same size in pixels. Where the style has a rim, the letters must come
 * through unchanged, with an equal margin all round and a contrasting colour just outside them.
 * Where it has none, the two pictures must be identical.
 */
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// The pitch counts bytes and may exceed the width of a row, hence the division by the 4 bytes of a
// pixel. Holds for surfaces of 32 bits a pixel.
Uint32 pixelAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<const Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

Uint8 alphaOf(Uint32 pixel) { return static_cast<Uint8>(pixel >> 24); }

// Columns beyond the sides count as clear, since nothing is drawn there. The row is not checked
// and must lie within the surface.
bool isClearIn(const SDL_Surface& surface, int x, int y) {
  return x < 0 || x >= surface.w || alphaOf(pixelAt(surface, x, y)) == 0;
}

// The rim is dark round light letters and light round dark ones, and green alone decides which:
// white has 255 and wants channels of at most 100, while {0, 19, 127} has 19 and wants at least
// 200.
bool isRimOf(engine::Colour letters, Uint32 pixel) {
  const bool lightLetters = letters.green > 128;
  for (const int shift : {0, 8, 16}) {
    const auto channel = static_cast<Uint8>(pixel >> shift);
    if (lightLetters ? channel > 100 : channel < 200) return false;
  }
  return alphaOf(pixel) == 255;
}

// The letters as the font draws them at that size in pixels, with nothing round them.
Surface bareLetters(const ResourceFolder& folder, const std::string& file, const std::string& text,
                    engine::Colour colour, int pixelSize) {
  const Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(folder.pathOf(file).c_str(), pixelSize));
  if (!font) return nullptr;
  // Hinting alters the shapes of the letters, and the tests compare them exactly, so this has to
  // agree with what Fonts draws.
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  const auto [red, green, blue, alpha] = colour;
  return Surface(TTF_RenderUTF8_Blended(font.get(), text.c_str(), {red, green, blue, alpha}));
}

TEST(Fonts, DrawLettersUnchangedAndUnmovedInTheMiddleOfARimThatSetsThemOff) {
  ResourceFolder folder(ResourceFolder::find().value());
  Fonts fonts(folder);
  struct Case {
    std::string text;
    engine::TextStyle style;
    std::string file;
    float pixelsPerPoint;
  };
  const engine::TextStyle score{engine::helveticaBold, 52, engine::white};
  const engine::TextStyle prompt{engine::helvetica, 36, {0, 19, 127}};
  const std::vector<Case> cases{
      {"STAGE1-10", score, "LiberationSans-Bold.ttf", 1},
      {"Score: 35,150", score, "LiberationSans-Bold.ttf", 2.25F},
      {"TAP TO CONTINUE", prompt, "LiberationSans-Regular.ttf", 1},
      {"TAP TO CONTINUE", prompt, "LiberationSans-Regular.ttf", 2.25F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " at " + std::to_string(c.pixelsPerPoint));
    const engine::Size measured = fonts.measure(c.text, c.style);
    const Surface drawn = fonts.render(c.text, c.style, c.pixelsPerPoint);
    // Drawing at another scale must not change what the same text measures in points.
    EXPECT_EQ(fonts.measure(c.text, c.style), measured);
    // Both sizes stay whole at 2.25 pixels to a point, 52 giving 117 and 36 giving 81, so the cast
    // drops nothing.
    const auto pixelSize = static_cast<int>(c.style.size * c.pixelsPerPoint);
    const Surface bare = bareLetters(folder, c.file, c.text, c.style.colour, pixelSize);
    ASSERT_TRUE(drawn && bare);

    // The same margin on every side keeps the letters' centre where it was.
    const int margin = (drawn->w - bare->w) / 2;
    EXPECT_GT(margin, 0);
    EXPECT_EQ(drawn->w - bare->w, 2 * margin);
    EXPECT_EQ(drawn->h - bare->h, 2 * margin);

    int changedLetterPixels = 0;
    int rowsWithLetters = 0;
    int rowsLookedAt = 0;
    int rowsInRim = 0;
    for (int y = 0; y < bare->h; ++y) {
      std::vector<int> solid;
      for (int x = 0; x < bare->w; ++x) {
        const Uint32 letter = pixelAt(*bare, x, y);
        // The soft edges are left out, as the rim shows through them and changes their colour.
        if (alphaOf(letter) < 255) continue;
        solid.push_back(x);
        if (pixelAt(*drawn, x + margin, y + margin) != letter) ++changedLetterPixels;
      }
      // Two pixels out from the first and the last letter of the row lie in the rim, unless the
      // soft edge of a letter reaches that far.
      if (solid.empty()) continue;
      ++rowsWithLetters;
      const int left = solid.front() - 2;
      const int right = solid.back() + 2;
      if (!isClearIn(*bare, left, y) || !isClearIn(*bare, right, y)) continue;
      ++rowsLookedAt;
      rowsInRim += isRimOf(c.style.colour, pixelAt(*drawn, left + margin, y + margin)) &&
                   isRimOf(c.style.colour, pixelAt(*drawn, right + margin, y + margin));
    }
    EXPECT_EQ(changedLetterPixels, 0);
    // Without this the rim check could pass on next to no rows: of 40 rows with letters, at least
    // 11 must have been looked at.
    EXPECT_GT(rowsLookedAt, rowsWithLetters / 4);
    EXPECT_EQ(rowsInRim, rowsLookedAt);
  }
}

TEST(Fonts, DrawPlainLettersWhereTheStyleHasNoRim) {
  ResourceFolder folder(ResourceFolder::find().value());
  Fonts fonts(folder);
  const engine::TextStyle plain{engine::helveticaBold, 17, {20, 22, 28}, false};
  const Surface drawn = fonts.render("Are You Sure?", plain, 2);
  const Surface bare =
      bareLetters(folder, "LiberationSans-Bold.ttf", "Are You Sure?", plain.colour, 34);
  ASSERT_TRUE(drawn && bare);
  // Stops here on a difference, as the loops use one size to read both surfaces.
  ASSERT_EQ(std::pair(drawn->w, drawn->h), std::pair(bare->w, bare->h));
  int changedPixels = 0;
  for (int y = 0; y < bare->h; ++y) {
    for (int x = 0; x < bare->w; ++x)
      changedPixels += pixelAt(*drawn, x, y) != pixelAt(*bare, x, y);
  }
  EXPECT_EQ(changedPixels, 0);
}

}  // namespace
}  // namespace platform
