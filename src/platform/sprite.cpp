/*
 * Uploads a bitmap to a texture once and then stretches it over a box on screen in one of two
 * ways. An opaque picture drawn unturned at full alpha goes through `drawOpaque`, which copies it
 * without blending. Any other draw is blended and may be turned. Both ways share one texture, so
 * each draw sets its alpha and blend mode afresh before copying.
 */
#include "platform/sprite.h"

#include "platform/pixel_math.h"

namespace platform {

Sprite::Sprite(SDL_Renderer* renderer, const Bitmap& bitmap)
    : renderer_(renderer),
      texture_(SDL_CreateTextureFromSurface(renderer, bitmap.pixels.get())),
      frame_{bitmap.origin.x, bitmap.origin.y, bitmap.pixels->w, bitmap.pixels->h},
      wholeSize_(toSize(bitmap.wholeSize.x, bitmap.wholeSize.y)),
      isOpaque_(bitmap.isOpaque) {}

void Sprite::draw(const engine::Transform& centre, engine::Size size, float alpha) const {
  const float scale = std::abs(centre.scale);
  // A negative scale mirrors both axes, which equals half a turn, so the size takes the absolute
  // value and the sign becomes 180 degrees.
  const float rotation = centre.rotation + (centre.scale < 0 ? 180.0F : 0.0F);
  const engine::Size onScreen{size.width * scale, size.height * scale};
  SDL_SetTextureAlphaMod(texture_.get(), toByte(alpha));
  if (isOpaque_ && rotation == 0 && alpha >= 1) {
    drawOpaque(centre.origin, onScreen);
    return;
  }

  const float across = onScreen.width / wholeSize_.width;
  const float down = onScreen.height / wholeSize_.height;
  // The middle of the whole picture, measured from the corner of the frame, so that a trimmed
  // picture still turns about its true centre. With a whole width of 100 shown at 200 and the
  // frame at x 10, the pivot is 100 - 20 = 80.
  const SDL_FPoint pivot{onScreen.width / 2 - static_cast<float>(frame_.x) * across,
                         onScreen.height / 2 - static_cast<float>(frame_.y) * down};
  const SDL_FRect target{centre.origin.x - pivot.x, centre.origin.y - pivot.y,
                         static_cast<float>(frame_.w) * across,
                         static_cast<float>(frame_.h) * down};
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
  SDL_RenderCopyExF(renderer_, texture_.get(), nullptr, &target, rotation, &pivot, SDL_FLIP_NONE);
}

// Without the frame and on whole pixels, so that two backgrounds meet without a seam.
void Sprite::drawOpaque(engine::Point centre, engine::Size size) const {
  const SDL_Rect insideFrame{1, 1, frame_.w - 2, frame_.h - 2};
  const SDL_Rect target = toWholePixels(rectAround(centre, size));
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, texture_.get(), &insideFrame, &target);
}

}  // namespace platform
