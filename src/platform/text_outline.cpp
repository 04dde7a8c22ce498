/*
 * Works out the rim and shadow for a line of text and composes them with the letters into one
 * picture. `outlineFor` chooses the rings from the letters' colour and size; `outlined` then takes
 * those rings already rendered as surfaces. It builds the picture from the back: the shadow of the
 * outermost ring, the rings from the outermost in, then the letters. The work is done on layers of
 * floating-point, straight-alpha colour and turned back into a surface at the end.
 */
#include "platform/text_outline.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/pixel_math.h"

namespace platform {
namespace {

// The other lengths follow from the rim. A size of 130 pixels gives a rim of about 10, and from
// that an edge of 4, a drop of 6 and a blur of 5.
constexpr float rimPerPixelOfSize = 1.0F / 13;
constexpr float edgePerRim = 0.4F;
constexpr float shadowDropPerRim = 0.6F;
constexpr float shadowBlurPerRim = 0.5F;
constexpr float shadowOpacity = 0.5F;

constexpr engine::Colour darkRim{44, 22, 10};      // cocoa
constexpr engine::Colour lightRim{255, 246, 222};  // cream
constexpr engine::Colour shadowColour{28, 14, 6};

// Relative luminance, as the usual formula for the contrast of two colours has it.
float luminanceOf(engine::Colour colour) {
  // Channels are stored on a curve, which must be undone before they can be weighted and added.
  // The weights add up to 1, so black gives 0 and white gives 1.
  const auto linear = [](std::uint8_t channel) {
    const float share = static_cast<float>(channel) / 255;
    return share <= 0.04045F ? share / 12.92F : std::pow((share + 0.055F) / 1.055F, 2.4F);
  };
  return 0.2126F * linear(colour.red) + 0.7152F * linear(colour.green) +
         0.0722F * linear(colour.blue);
}

// The order of the colours does not matter. The result runs from 1 for equal luminance to 1.05 /
// 0.05 = 21 for black against white.
float contrastOf(engine::Colour one, engine::Colour other) {
  const float first = luminanceOf(one);
  const float second = luminanceOf(other);
  return (std::max(first, second) + 0.05F) / (std::min(first, second) + 0.05F);
}

// Keeps the rim, edge, drop and blur from vanishing on small text.
int atLeastOne(float pixels) { return std::max(1, toWhole(pixels)); }

// Straight, not premultiplied, colour in shares of one.
struct Paint {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 0;
};

Paint paintOf(engine::Colour colour, float alpha) {
  return {static_cast<float>(colour.red) / 255, static_cast<float>(colour.green) / 255,
          static_cast<float>(colour.blue) / 255, alpha};
}

// Leaves the result in `below`. Half-transparent paint over half-transparent paint gives an alpha
// of 0.5 + 0.5 * 0.5 = 0.75, with the upper colour counting for two thirds and the lower for one
// third. The early return also keeps the division by `alpha` away from zero.
void paintOver(Paint& below, const Paint& above) {
  if (above.alpha <= 0) return;
  const float alpha = above.alpha + below.alpha * (1 - above.alpha);
  const auto mix = [&](float top, float bottom) {
    return (top * above.alpha + bottom * below.alpha * (1 - above.alpha)) / alpha;
  };
  below = {mix(above.red, below.red), mix(above.green, below.green), mix(above.blue, below.blue),
           alpha};
}

// A grid of paint, stored row by row, that starts fully transparent. `at` does not check its
// coordinates, so callers that may reach outside ask `contains` first.
class Layer {
 public:
  Layer(int width, int height)
      : width_(width),
        height_(height),
        paint_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Paint& at(int x, int y) { return paint_[indexOf(x, y)]; }
  const Paint& at(int x, int y) const { return paint_[indexOf(x, y)]; }

 private:
  std::size_t indexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<Paint> paint_;
};

// If the conversion fails, the layer keeps the surface's size but stays transparent, so painting
// it changes nothing.
Layer layerOf(SDL_Surface& surface) {
  const Surface argb(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  Layer layer(surface.w, surface.h);
  if (!argb) return layer;
  for (int y = 0; y < argb->h; ++y) {
    int x = 0;
    for (const Uint32 pixel : rowOf(*argb, y)) {
      const auto byte = [pixel](int shift) {
        return static_cast<float>((pixel >> shift) & 0xFF) / 255;
      };
      layer.at(x++, y) = {byte(16), byte(8), byte(0), byte(24)};
    }
  }
  return layer;
}

// Puts the top left of `above` at `corner` in `below`; whatever falls outside `below` is dropped.
void paintOver(Layer& below, const Layer& above, SDL_Point corner) {
  for (int y = 0; y < above.height(); ++y) {
    for (int x = 0; x < above.width(); ++x) {
      if (below.contains(corner.x + x, corner.y + y)) {
        paintOver(below.at(corner.x + x, corner.y + y), above.at(x, y));
      }
    }
  }
}

// Spreads each pixel's alpha evenly over the `radius` pixels on either side, along rows or along
// columns.
void blurAlpha(Layer& layer, int radius, bool alongRows) {
  const int length = alongRows ? layer.width() : layer.height();
  const int lines = alongRows ? layer.height() : layer.width();
  const auto window = static_cast<float>(2 * radius + 1);
  // The line is overwritten as the loop goes, while the sum must still subtract the original
  // values it has passed, hence the copy.
  std::vector<float> sharp(static_cast<std::size_t>(length));
  for (int line = 0; line < lines; ++line) {
    const auto pixel = [&](int i) -> Paint& {
      return alongRows ? layer.at(i, line) : layer.at(line, i);
    };
    for (int i = 0; i < length; ++i) sharp[static_cast<std::size_t>(i)] = pixel(i).alpha;
    const auto sharpAt = [&](int i) {
      return i >= 0 && i < length ? sharp[static_cast<std::size_t>(i)] : 0.0F;
    };
    // Each step adds the pixel that enters the window and drops the one that leaves, so the cost
    // per pixel does not grow with the radius. Pixels beyond the ends count as 0. With radius 1,
    // the alphas 0, 1, 0 each become 1/3.
    float sum = 0;  // from i - radius to i + radius
    for (int i = -radius; i < radius; ++i) sum += sharpAt(i);
    for (int i = 0; i < length; ++i) {
      sum += sharpAt(i + radius);
      pixel(i).alpha = sum / window;
      sum -= sharpAt(i - radius);
    }
  }
}

// `corner` is where the outermost ring lies in the picture. Each pixel gets the shadow colour,
// even where its alpha is 0, because the blur spreads alpha alone and would otherwise uncover
// black. Blurring along rows and then along columns spreads the alpha over a square.
Layer shadowOf(const Layer& outermost, SDL_Point corner, const TextOutline& outline, int width,
               int height) {
  Layer shadow(width, height);
  const Paint colour = paintOf(shadowColour, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Goes back from a pixel of the picture to the one in the ring that casts on it,
      // `shadowDrop` rows higher.
      const int fromX = x - corner.x;
      const int fromY = y - corner.y - outline.shadowDrop;
      shadow.at(x, y) = colour;
      if (outermost.contains(fromX, fromY))
        shadow.at(x, y).alpha = outermost.at(fromX, fromY).alpha;
    }
  }
  blurAlpha(shadow, outline.shadowBlur, true);
  blurAlpha(shadow, outline.shadowBlur, false);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) shadow.at(x, y).alpha *= shadowOpacity;
  }
  return shadow;
}

// Null if the surface cannot be made.
Surface surfaceOf(const Layer& layer) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, layer.width(), layer.height(), 32,
                                                 SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  for (int y = 0; y < layer.height(); ++y) {
    int x = 0;
    for (Uint32& pixel : rowOf(*surface, y)) {
      const Paint& paint = layer.at(x++, y);
      pixel = Uint32{toByte(paint.alpha)} << 24 | Uint32{toByte(paint.red)} << 16 |
              Uint32{toByte(paint.green)} << 8 | Uint32{toByte(paint.blue)};
    }
  }
  return surface;
}

}  // namespace

// The rim colour with the stronger contrast to the letters wins, and a tie goes to the dark one.
TextOutline outlineFor(engine::Colour letters, float pixelSize) {
  const int rim = atLeastOne(pixelSize * rimPerPixelOfSize);
  const auto ring = [alpha = letters.alpha](int reach, engine::Colour colour) {
    // The rings take on the letters' alpha, so that they are as transparent as the letters.
    colour.alpha = alpha;
    return TextOutline::Ring{reach, colour};
  };
  TextOutline outline{.rings = {},
                      .shadowDrop = atLeastOne(static_cast<float>(rim) * shadowDropPerRim),
                      .shadowBlur = atLeastOne(static_cast<float>(rim) * shadowBlurPerRim)};
  if (contrastOf(letters, darkRim) >= contrastOf(letters, lightRim)) {
    outline.rings = {ring(rim, darkRim)};
  } else {
    // The dark ring lies behind the light one and shows only where it reaches further: with a rim
    // of 10 and an edge of 4, the reaches are 14 and 10.
    const int edge = atLeastOne(static_cast<float>(rim) * edgePerRim);
    outline.rings = {ring(rim + edge, darkRim), ring(rim, lightRim)};
  }
  return outline;
}

// `rings` must hold no null surface and run from the outermost in, as `outline.rings` does.
// Without rings there is no shadow either, only the letters inside the margin.
Surface outlined(SDL_Surface& letters, std::span<const Surface> rings, const TextOutline& outline) {
  const int width = letters.w + 2 * outline.margin();
  const int height = letters.h + 2 * outline.margin();
  // Centres a ring on the letters. With letters 100 wide and a margin of 14 + 6 + 5 = 25, the
  // picture is 150 wide, and a ring 128 wide starts at 11.
  const auto cornerOf = [&](const SDL_Surface& layer) {
    return SDL_Point{(width - layer.w) / 2, (height - layer.h) / 2};
  };

  Layer picture(width, height);
  for (const Surface& ring : rings) {
    const Layer layer = layerOf(*ring);
    // The shadow replaces the whole picture, so it has to come before the first ring is painted.
    if (&ring == &rings.front()) picture = shadowOf(layer, cornerOf(*ring), outline, width, height);
    paintOver(picture, layer, cornerOf(*ring));
  }
  paintOver(picture, layerOf(letters), {outline.margin(), outline.margin()});
  return surfaceOf(picture);
}

}  // namespace platform
