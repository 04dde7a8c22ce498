#include "engine/touches.h"

#include <utility>

namespace engine {

void Touches::releaseFocus() {
  if (!touch_) return;
  std::exchange(focus_, {}).deliver({TouchPhase::cancelled, touch_->position, touch_->start});
}

void Touches::dispatch(TouchPhase phase, Point position) {
  if (phase == TouchPhase::began) {
    touch_ = Touch{phase, position, position};
    touchIsModal_ = modal_.exists();
    // Found before anybody is told, so that a touch cannot press a button that it brings up.
    focus_ = (touchIsModal_ ? modal_ : screen_).touchTargetAt(position);
  }
  if (!touch_) return;  // it began in an earlier scene

  const Touch touch{phase, position, touch_->start};
  touch_ = touch;
  if (listener_ && !touchIsModal_) listener_(touch);
  focus_.deliver(touch);
  if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) touch_.reset();
}

}  // namespace engine
