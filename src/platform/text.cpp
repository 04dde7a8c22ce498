/*
 * Draws a line of text from a sprite that is kept between draws and rendered again only when the
 * scale to pixels changes.
 */
#include "platform/text.h"

#include <cmath>

namespace platform {

void Text::draw(const engine::Transform& centre, engine::Size /*size*/, float alpha) {
  const engine::Transform toPixels = window_.viewport().toPixels * centre;
  if (toPixels.scale != pixelsPerPoint_) render(toPixels.scale);
  if (!sprite_) return;

  const engine::Size size = sprite_->pixelSize();
  const engine::Point corner = rectAround(toPixels.origin, size).topLeft;
  // Rounds the corner, not the centre: a sprite 5 wide centred on 10 starts at 7.5, which becomes
  // 8.
  const engine::Rect onWholePixels{{std::round(corner.x), std::round(corner.y)}, size};
  sprite_->draw({centreOf(onWholePixels), toPixels.rotation}, size, alpha);
}

void Text::render(float pixelsPerPoint) {
  // Stored before rendering, so a failure is not tried again until the scale changes.
  pixelsPerPoint_ = pixelsPerPoint;
  sprite_.reset();
  const Surface rendered = fonts_.render(text_, style_, pixelsPerPoint);
  if (!rendered) return;
  if (const auto bitmap = makeBitmap(*rendered)) sprite_.emplace(window_.renderer(), *bitmap);
}

}  // namespace platform
