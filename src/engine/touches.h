// Takes the one touch to whoever should hear of it.
#pragma once

#include <optional>

#include "engine/display_object.h"
#include "engine/events.h"

namespace engine {

// Every phase goes first to the whole-screen listener, then to the object that has the focus: the
// one that lay under the finger when it came down.
class Touches {
 public:
  explicit Touches(const DisplayObject& screen) : screen_(screen) {}

  void listen(DisplayObject::TouchListener listener) { listener_ = std::move(listener); }

  // While this group exists, touches that begin go to what it holds and to nobody else.
  void setModal(const DisplayObject& group) { modal_ = group; }

  // Takes the running touch away from the object that has the focus, which hears it cancelled.
  void releaseFocus();

  void dispatch(TouchPhase phase, Point position);

 private:
  DisplayObject screen_;
  DisplayObject modal_;
  DisplayObject::TouchListener listener_;

  std::optional<Touch> touch_;  // from its beginning to its end
  DisplayObject focus_;
  bool touchIsModal_ = false;
};

}  // namespace engine
