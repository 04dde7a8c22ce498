// Cancelling and removing what may be missing or gone already. The engine's handles make both safe.
#pragma once

#include "engine/display_object.h"
#include "engine/timers.h"

namespace shell {

inline void safeCancelTimer(const engine::Timer& timer) { timer.cancel(); }

inline void safeRemoveObject(const engine::DisplayObject& object) { object.remove(); }

}  // namespace shell
