// What the outside world tells the game: touches, keys and the life of the application.
#pragma once

#include "engine/geometry.h"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

// Both points are in content coordinates, and may lie in the strips beside the content area.
struct Touch {
  TouchPhase phase = TouchPhase::began;
  Point position;
  Point start;
};

enum class Key { back, escape };
enum class KeyPhase { down, up };

struct KeyEvent {
  Key key = Key::back;
  KeyPhase phase = KeyPhase::down;
};

enum class SystemEvent { suspend, resume, exit };

}  // namespace engine
