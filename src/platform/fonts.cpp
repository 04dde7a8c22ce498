#include "platform/fonts.h"

#include "platform/pixel_math.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

// SDL_ttf takes whole sizes only. At an eighth of the usual 72 dots an inch, they count eighths.
constexpr int sizeSteps = 8;
constexpr unsigned dotsPerInch = 72 / sizeSteps;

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
  TTF_Font* font = sized(style.font, style.size * pixelsPerPoint);
  if (!font) return nullptr;
  const auto [red, green, blue, alpha] = style.colour;
  return Surface(TTF_RenderUTF8_Blended(font, text.c_str(), {red, green, blue, alpha}));
}

void Fonts::load(ResourceFolder& folder, std::string_view name, const std::string& file) {
  Face& face = faces_[name];
  if (auto bytes = readWholeFile(folder.pathOf(file))) {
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
  if (font) TTF_SetFontSizeDPI(font, toWhole(pixels * sizeSteps), dotsPerInch, dotsPerInch);
  return font;
}

}  // namespace platform
