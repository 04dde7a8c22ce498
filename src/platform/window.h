// The window, and the renderer that draws in it.
#pragma once

#include <memory>

#include "engine/config.h"
#include "platform/owned.h"
#include "platform/viewport.h"

namespace platform {

class Window {
 public:
  // None when there is no display; `SDL_GetError` then tells why.
  static std::unique_ptr<Window> open(const engine::Config& config);

  SDL_Renderer* renderer() const { return renderer_.get(); }
  const Viewport& viewport() const { return viewport_; }

  void setIcon(SDL_Surface* icon) { SDL_SetWindowIcon(window_.get(), icon); }
  // Takes in the window's present size.
  void refit();
  void clear() const;
  void present() const { SDL_RenderPresent(renderer()); }

 private:
  explicit Window(engine::Size contentSize) : contentSize_(contentSize) {}

  engine::Size contentSize_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Viewport viewport_;
};

}  // namespace platform
