#include "platform/frame_loop.h"

#include <thread>

#include "platform/frame_pacer.h"
#include "platform/input.h"

namespace platform {
namespace {

// A signal that lands on another thread does not end SDL's wait, so the wait ends by itself.
constexpr int signalCheckMilliseconds = 500;

FramePacer::Time now() { return std::chrono::steady_clock::now(); }

void takeEvents(Input& input) {
  // Asked first, so that any event that led to this state is among those taken below.
  const bool buttonIsDown = (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) input.handle(event);
  input.checkMouse(buttonIsDown, SDL_GetMouseFocus() != nullptr);
}

void sleepWhileSuspended(Input& input) {
  SDL_Event event;
  while (input.isSuspended() && !input.hasExited()) {
    if (SDL_WaitEventTimeout(&event, signalCheckMilliseconds) != 0) input.handle(event);
  }
}

}  // namespace

void runFrameLoop(SdlPlatform& sdl, engine::Engine& engine) {
  Input input(engine, sdl.window().viewport());
  FramePacer pacer(now());
  while (!input.hasExited()) {
    for (auto due = pacer.takeDueFrames(now()).count(); due > 0; --due) engine.advanceFrame();
    sdl.draw(engine);
    sdl.window().present();

    std::this_thread::sleep_until(pacer.nextFrame());
    takeEvents(input);
    if (input.isSuspended()) {
      sleepWhileSuspended(input);
      pacer = FramePacer(now());
    }
  }
}

}  // namespace platform
