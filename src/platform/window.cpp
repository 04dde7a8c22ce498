/*
 * Opens the window with its renderer and keeps the viewport in step with its size. `open` builds
 * the object piece by piece and gives it up at the first failure; the members own what was made
 * until then and release it. `refit` has to run again after a change of size, or drawing and
 * touches go by the old viewport.
 */
#include "platform/window.h"

#include <string>

#include "platform/console.h"
#include "platform/pixel_math.h"

namespace platform {
namespace {

constexpr int firstScale = 2;

// With no display at hand SDL settles for a driver that shows nothing, and calls that a success.
bool hasDisplay() {
  // The driver has a name only once the video subsystem is running, so this must follow its start.
  const std::string driver = SDL_GetCurrentVideoDriver();
  const bool showsNothing = driver == "offscreen" || driver == "dummy";
  // A driver that shows nothing is accepted if it was asked for by the hint.
  return !showsNothing || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
}

}  // namespace

std::unique_ptr<Window> Window::open(const engine::Config& config) {
  const QuietLibraries quiet;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  if (!hasDisplay()) {
    SDL_SetError("no display is available");
    return nullptr;
  }

  const int width = static_cast<int>(config.contentSize.width);
  const int height = static_cast<int>(config.contentSize.height);
  std::unique_ptr<Window> opened(new Window(config.contentSize));
  opened->window_.reset(
      SDL_CreateWindow(std::string(config.title).c_str(), SDL_WINDOWPOS_CENTERED,
                       SDL_WINDOWPOS_CENTERED, firstScale * width, firstScale * height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!opened->window_) return nullptr;
  SDL_SetWindowMinimumSize(opened->window_.get(), width / 2, height / 2);

  // Textures take up this setting when they are created, so it is made before the renderer can
  // have any.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  opened->renderer_.reset(SDL_CreateRenderer(opened->window_.get(), -1, 0));
  if (!opened->renderer_) return nullptr;
  SDL_SetRenderDrawBlendMode(opened->renderer(), SDL_BLENDMODE_BLEND);
  // Only now, because making the renderer may replace the window with another.
  SDL_ShowWindow(opened->window_.get());
  opened->refit();
  return opened;
}

// Measures twice, in window units and in the renderer's pixels, which differ on a high-density
// display.
void Window::refit() {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const engine::Size window = toSize(width, height);
  SDL_GetRendererOutputSize(renderer(), &width, &height);
  viewport_ = Viewport::fit(contentSize_, window, toSize(width, height));
}

// Blackens the strips beside the content as well, and leaves black as the drawing colour.
void Window::clear() const {
  SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer());
}

}  // namespace platform
