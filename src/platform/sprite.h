// A bitmap in the renderer's hands.
#pragma once

#include "engine/geometry.h"
#include "platform/bitmap.h"

namespace platform {

class Sprite {
 public:
  Sprite(SDL_Renderer* renderer, const Bitmap& bitmap);

  engine::Size pixelSize() const { return wholeSize_; }

  // Stretches the whole picture over a box of `size`; `centre` leads from its middle to pixels.
  void draw(const engine::Transform& centre, engine::Size size, float alpha) const;

 private:
  void drawOpaque(engine::Point centre, engine::Size size) const;

  SDL_Renderer* renderer_;
  Texture texture_;
  SDL_Rect frame_;  // of the texture, in the whole picture
  engine::Size wholeSize_;
  bool isOpaque_;
};

}  // namespace platform
