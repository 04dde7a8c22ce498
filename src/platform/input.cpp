/*
 * Sorts SDL's events into touches, keys and system events for the engine. Mouse and fingers both
 * end in onPointer(), which lets one pointer at a time be the touch and ignores the others until
 * it ends or is cancelled. Losing focus, suspending and resuming cancel a touch in progress. If
 * that touch was the mouse's, release_ records that its button has yet to come up, and
 * checkMouse() and onMouse() use this to recover a press that SDL drops.
 */
#include "platform/input.h"

#include <utility>

namespace platform {

using engine::TouchPhase;

void Input::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return onMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                     event.button.which, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return onMouse(TouchPhase::moved, event.motion.which, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return onFinger(TouchPhase::began, event.tfinger);
    case SDL_FINGERMOTION:
      return onFinger(TouchPhase::moved, event.tfinger);
    case SDL_FINGERUP:
      return onFinger(TouchPhase::ended, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return onKey(event.key);
    case SDL_WINDOWEVENT:
      return onWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
      return setSuspended(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return setSuspended(false);
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return exit();
    default:
      return;
  }
}

// After a cancelled mouse touch, release_ goes from owed to missed once the button is seen up with
// no event for it. If the button is then down over the window, that is the dropped press, so the
// touch begins here, at the last place the mouse was reported.
void Input::checkMouse(bool isDown, bool isOverWindow) {
  if (release_ == Release::owed && !isDown) release_ = Release::missed;
  if (release_ == Release::missed && isDown && isOverWindow) {
    release_ = Release::notOwed;
    onPointer(TouchPhase::began, theMouse, mouseInWindow_);
  }
}

void Input::onMouse(TouchPhase phase, Uint32 mouse, int x, int y) {
  if (mouse == SDL_TOUCH_MOUSEID) return;
  mouseInWindow_ = {static_cast<float>(x), static_cast<float>(y)};
  // A button event settles the debt. If it is a release while the state is missed, its press was
  // dropped, so a touch begins and ends at once; if it is a press, onPointer() ignores the second
  // began.
  if (phase != TouchPhase::moved && std::exchange(release_, Release::notOwed) == Release::missed) {
    onPointer(TouchPhase::began, theMouse, mouseInWindow_);  // a click too quick for `checkMouse`
  }
  onPointer(phase, theMouse, mouseInWindow_);
}

void Input::onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
  // A touchpad has fingers too, but they move the mouse.
  const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
  if (event.touchId == SDL_MOUSE_TOUCHID || type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
      type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
    return;
  }
  // SDL gives fingers as shares of the window: an x of 0.25 in a window 800 wide is 200.
  onPointer(phase, {event.touchId, event.fingerId},
            {event.x * viewport_.window.width, event.y * viewport_.window.height});
}

void Input::onPointer(TouchPhase phase, Pointer pointer, engine::Point inWindow) {
  // With no touch in progress, touching_ is empty and equals no pointer, so stray moves and ends
  // drop out.
  const bool isTheTouch = phase == TouchPhase::began ? !touching_ : touching_ == pointer;
  if (!isTheTouch) return;
  touching_ = phase == TouchPhase::ended ? std::nullopt : std::optional(pointer);
  lastPosition_ = viewport_.toContent(inWindow);
  engine_.touch(phase, lastPosition_);
}

void Input::onKey(const SDL_KeyboardEvent& event) {
  const auto phase = event.type == SDL_KEYDOWN ? engine::KeyPhase::down : engine::KeyPhase::up;
  if (event.keysym.sym == SDLK_ESCAPE) engine_.key({engine::Key::escape, phase});
  if (event.keysym.sym == SDLK_AC_BACK) {
    // As on a phone, a back key that the game does not take leaves it.
    const bool handled = engine_.key({engine::Key::back, phase});
    if (!handled && phase == engine::KeyPhase::up) exit();
  }
}

void Input::onWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return cancelTouch();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return setSuspended(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return setSuspended(false);
    default:
      return;
  }
}

void Input::cancelTouch() {
  if (touching_ == theMouse) release_ = Release::owed;
  if (std::exchange(touching_, std::nullopt)) engine_.touch(TouchPhase::cancelled, lastPosition_);
}

void Input::setSuspended(bool suspended) {
  // Several window events can report the same change; the engine hears of it once.
  if (std::exchange(suspended_, suspended) == suspended) return;
  cancelTouch();
  engine_.systemEvent(suspended ? engine::SystemEvent::suspend : engine::SystemEvent::resume);
}

void Input::exit() {
  exited_ = true;
  engine_.systemEvent(engine::SystemEvent::exit);
}

}  // namespace platform
