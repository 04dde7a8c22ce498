// A filled rectangle whose corners may be rounded, as far as into a circle. It is never turned.
#pragma once

#include "engine/platform.h"
#include "platform/window.h"

namespace platform {

class Shape : public engine::Graphic {
 public:
  Shape(const Window& window, engine::Colour fill, float cornerRadius)
      : window_(window), fill_(fill), cornerRadius_(cornerRadius) {}

  void draw(const engine::Transform& centre, engine::Size size, float alpha) override;

 private:
  const Window& window_;
  engine::Colour fill_;
  float cornerRadius_;
};

}  // namespace platform
