/*
 * Opens two fonts from the resource folder, measures text with them and draws it, with rings of
 * outline if the style asks for them. Both measure() and render() get their font from sized(),
 * which sets the size on the one shared TTF_Font, so each call sizes it anew. Loading happens in
 * the constructor; a font that fails to open stays null in its Face, and then measure() gives zero
 * and render() gives none.
 */
#include "platform/fonts.h"

#include <algorithm>
#include <vector>

#include "platform/pixel_math.h"
#include "platform/text_outline.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

// SDL_ttf takes whole sizes only. At an eighth of the usual 72 dots an inch, they count eighths.
constexpr int sizeSteps = 8;
constexpr unsigned dotsPerInch = 72 / sizeSteps;

Surface renderLine(TTF_Font* font, const std::string& text, engine::Colour colour) {
  const auto [red, green, blue, alpha] = colour;
  return Surface(TTF_RenderUTF8_Blended(font, text.c_str(), {red, green, blue, alpha}));
}

}  // namespace

// Liberation Sans has the metrics of Helvetica.
Fonts::Fonts(ResourceFolder& folder) {
  load(folder, engine::helvetica, "LiberationSans-Regular.ttf");
  load(folder, engine::helveticaBold, "LiberationSans-Bold.ttf");
}

engine::Size Fonts::measure(const std::string& text, const engine::TextStyle& style) {
  int width = 0;
  int height = 0;
  if (TTF_Font* font = sized(style.font, style.size)) {
    TTF_SizeUTF8(font, text.c_str(), &width, &height);
  }
  return toSize(width, height);
}

Surface Fonts::render(const std::string& text, const engine::TextStyle& style,
                      float pixelsPerPoint) {
  const float pixelSize = style.size * pixelsPerPoint;
  TTF_Font* font = sized(style.font, pixelSize);
  if (!font) return nullptr;
  Surface letters = renderLine(font, text, style.colour);
  if (!style.isOutlined) return letters;
  const TextOutline outline = outlineFor(style.colour, pixelSize);
  std::vector<Surface> rings;
  for (const TextOutline::Ring& ring : outline.rings) {
    // The outline is a state of the shared font, so the plain letters are drawn before this loop
    // and the reach goes back to zero after it.
    TTF_SetFontOutline(font, ring.reach);
    rings.push_back(renderLine(font, text, ring.colour));
  }
  TTF_SetFontOutline(font, 0);  // measure() goes by the letters alone
  if (!letters || std::ranges::any_of(rings, [](const Surface& ring) { return !ring; })) {
    return nullptr;
  }
  return outlined(*letters, rings, outline);
}

void Fonts::load(ResourceFolder& folder, std::string_view name, const std::string& file) {
  Face& face = faces_[name];
  if (auto bytes = readWholeFile(folder.pathOf(file))) {
    // The bytes settle in the Face first, since the font goes on reading from them for as long as
    // it is open.
    face.file = std::move(*bytes);
    face.font.reset(TTF_OpenFontRW(readerOf(face.file), SDL_TRUE, sizeSteps));
  }
  if (face.font) {
    // Keeps the widths in proportion at every size.
    TTF_SetFontHinting(face.font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  } else {
    folder.reportUnusable(file);
  }
}

TTF_Font* Fonts::sized(std::string_view name, float pixels) {
  TTF_Font* font = faces_[name].font.get();
  // The size goes in as eighths: 12.3 pixels becomes 98, and 98 points at 9 dots an inch are 12.25
  // pixels.
  if (font) TTF_SetFontSizeDPI(font, toWhole(pixels * sizeSteps), dotsPerInch, dotsPerInch);
  return font;
}

}  // namespace platform
