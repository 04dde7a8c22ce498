/*
 * Draws a filled box, with square or rounded corners, straight onto the renderer. In draw() the
 * colour and the box are worked out in pixels; then the box either fills whole pixels or becomes a
 * mesh whose rim blends to nothing.
 */
#include "platform/shape.h"

#include <vector>

#include "platform/pixel_math.h"

namespace platform {
namespace {

using engine::Point;

constexpr float feather = 1;  // pixels over which the edge fades out

void fillRectangle(SDL_Renderer* renderer, engine::Rect box, SDL_Color colour) {
  const SDL_Rect target = toWholePixels(box);
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRect(renderer, &target);
}

// A fan of triangles in a thin rim that fades to nothing, which is the anti-aliasing.
void fillRounded(SDL_Renderer* renderer, engine::Rect box, float radius, SDL_Color colour) {
  // The same colour at zero alpha, so that the rim fades out without a tint of another colour.
  const SDL_Color faded{colour.r, colour.g, colour.b, 0};
  const Point reach{box.size.width / 2 - radius, box.size.height / 2 - radius};
  // A radius of 16 gives 5 segments, so 6 pairs a corner and 48 vertices in all.
  const int segments = 1 + toWhole(std::sqrt(radius));  // per corner

  std::vector<SDL_Vertex> vertices;  // by turns on the inner and the outer edge of the rim
  const auto addVertex = [&vertices](Point at, SDL_Color tint) {
    vertices.push_back({{at.x, at.y}, tint, {}});
  };
  float firstAngle = 0;
  // The corners go in step with firstAngle, so that each arc starts at the angle where the one
  // before it ended.
  for (const Point corner : {Point{1, 1}, Point{-1, 1}, Point{-1, -1}, Point{1, -1}}) {
    const Point hub = centreOf(box) + Point{corner.x * reach.x, corner.y * reach.y};
    for (int i = 0; i <= segments; ++i) {
      const float angle = firstAngle + 90 * static_cast<float>(i) / static_cast<float>(segments);
      const Point outward = engine::rotated({1, 0}, angle);
      addVertex(hub + outward * (radius - feather / 2), colour);
      addVertex(hub + outward * (radius + feather / 2), faded);
    }
    firstAngle += 90;
  }

  const int count = static_cast<int>(vertices.size());
  std::vector<int> triangles;
  for (int inner = 0; inner < count; inner += 2) {
    // The last pair joins up with the first, which closes the ring.
    const int next = (inner + 2) % count;
    // One triangle of the fan from vertex 0 across the inside, then two for this stretch of the
    // rim.
    triangles.insert(triangles.end(),
                     {0, inner, next, inner, inner + 1, next, next, inner + 1, next + 1});
  }
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), count, triangles.data(),
                     static_cast<int>(triangles.size()));
}

}  // namespace

void Shape::draw(const engine::Transform& centre, engine::Size size, float alpha) {
  // A fill alpha of 128 drawn at 0.5 gives 64.
  const SDL_Color colour{fill_.red, fill_.green, fill_.blue,
                         toByte(alpha * static_cast<float>(fill_.alpha) / 255)};
  if (colour.a == 0) return;
  const engine::Transform toPixels = window_.viewport().toPixels * centre;
  const float scale = std::abs(toPixels.scale);
  const engine::Rect box = rectAround(toPixels.origin, {size.width * scale, size.height * scale});
  if (cornerRadius_ > 0) {
    fillRounded(window_.renderer(), box, cornerRadius_ * scale, colour);
  } else {
    fillRectangle(window_.renderer(), box, colour);
  }
}

}  // namespace platform
