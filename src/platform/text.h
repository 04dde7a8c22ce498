// A line of text in its outline, rendered at the very size in pixels at which it shows, so that
// both are always crisp.
#pragma once

#include <optional>
#include <string>

#include "engine/platform.h"
#include "platform/fonts.h"
#include "platform/sprite.h"
#include "platform/window.h"

namespace platform {

class Text : public engine::Graphic {
 public:
  Text(const Window& window, Fonts& fonts, std::string_view text, const engine::TextStyle& style)
      : window_(window), fonts_(fonts), text_(text), style_(style) {}

  void draw(const engine::Transform& centre, engine::Size size, float alpha) override;

 private:
  void render(float pixelsPerPoint);

  const Window& window_;
  Fonts& fonts_;
  std::string text_;
  engine::TextStyle style_;
  float pixelsPerPoint_ = 0;  // of the sprite
  std::optional<Sprite> sprite_;
};

}  // namespace platform
