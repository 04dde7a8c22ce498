// The button control: a picture that changes while a finger is on it, and reports to a callback.
#pragma once

#include <functional>
#include <string_view>

#include "engine/display_object.h"

namespace engine {

enum class ButtonPhase {
  press,    // the touch began on the button
  release,  // and ended inside it
};

using ButtonCallback = std::function<void(ButtonPhase)>;

struct ButtonLook {
  std::string_view id;
  std::string_view defaultImage;
  std::string_view pressedImage;
  Size size;
};

struct Button {
  DisplayObject object;
  std::string_view id;
  bool isActive = true;  // for the game's callbacks to read and write; the control ignores it
};

Button addButton(const DisplayObject& group, const ButtonLook& look, Point position,
                 ButtonCallback callback);

// The callback of a button that acts on its release alone.
ButtonCallback onRelease(std::function<void()> action);

// Gives any object the manners of a button.
void makePressable(const DisplayObject& object, std::function<void(bool)> showPressed,
                   ButtonCallback callback);

}  // namespace engine
