// Turns SDL's events into the engine's: the one touch, the keys, suspending and exiting.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/engine.h"
#include "platform/viewport.h"

namespace platform {

class Input {
 public:
  Input(engine::Engine& engine, const Viewport& viewport) : engine_(engine), viewport_(viewport) {}

  void handle(const SDL_Event& event);

  // When a drag is cut short by a loss of focus, SDL may never see the button come up, and then
  // drops the next press as a repeat. Told each frame how the button really is, this makes it good.
  void checkMouse(bool isDown, bool isOverWindow);

  bool isSuspended() const { return suspended_; }
  bool hasExited() const { return exited_; }

 private:
  // The mouse, or one finger on one screen.
  struct Pointer {
    SDL_TouchID device;
    SDL_FingerID finger;

    friend bool operator==(Pointer, Pointer) = default;
  };

  enum class Release { notOwed, owed, missed };  // of the button whose touch was cancelled

  static constexpr Pointer theMouse{SDL_MOUSE_TOUCHID, 0};

  void onMouse(engine::TouchPhase phase, Uint32 mouse, int x, int y);
  void onFinger(engine::TouchPhase phase, const SDL_TouchFingerEvent& event);
  void onPointer(engine::TouchPhase phase, Pointer pointer, engine::Point inWindow);
  void onKey(const SDL_KeyboardEvent& event);
  void onWindow(const SDL_WindowEvent& event);
  void cancelTouch();
  void setSuspended(bool suspended);
  void exit();

  engine::Engine& engine_;
  const Viewport& viewport_;
  std::optional<Pointer> touching_;
  engine::Point lastPosition_;
  engine::Point mouseInWindow_;
  Release release_ = Release::notOwed;
  bool suspended_ = false;
  bool exited_ = false;
};

}  // namespace platform
