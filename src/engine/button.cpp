/*
 * Turns an object's raw touches into presses and releases. A button is a sized group holding two
 * pictures, shown by turns; the group has the listener, and the pictures, having none, let touches
 * fall through to it. Other objects can take the same listener with their own way of showing a
 * press.
 */
#include "engine/button.h"

namespace engine {

Button addButton(const DisplayObject& group, const ButtonLook& look, Point position,
                 ButtonCallback callback) {
  const DisplayObject holder = group.addGroup(position, look.size);
  const auto addFace = [&](std::string_view file) { return holder.addImage({file, look.size}); };
  const DisplayObject defaultFace = addFace(look.defaultImage);
  const DisplayObject pressedFace = addFace(look.pressedImage);
  const auto showPressed = [defaultFace, pressedFace](bool pressed) {
    defaultFace->visible = !pressed;
    pressedFace->visible = pressed;
  };
  showPressed(false);
  makePressable(holder, showPressed, std::move(callback));
  return {holder, look.id};
}

ButtonCallback onRelease(std::function<void()> action) {
  return [action = std::move(action)](ButtonPhase phase) {
    if (phase == ButtonPhase::release) action();
  };
}

void makePressable(const DisplayObject& object, std::function<void(bool)> showPressed,
                   ButtonCallback callback) {
  // The listener holds a handle to the object that holds it, a cycle that is broken when the
  // object is removed and its node drops the listener.
  object.setTouchListener([object, showPressed = std::move(showPressed),
                           callback = std::move(callback)](const Touch& touch) {
    const bool inside = object.contains(touch.position);
    const bool down = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
    // Sliding off shows the resting look and sliding back the pressed one; a touch that ends
    // outside brings no release.
    showPressed(down && inside);
    if (touch.phase == TouchPhase::began) callback(ButtonPhase::press);
    if (touch.phase == TouchPhase::ended && inside) callback(ButtonPhase::release);
  });
}

}  // namespace engine
