// The view of the world: it follows the ball, and pans between the two ships.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

void followBall(const Stage& stage);
void panToTarget(Stage& stage);

// Calls back on arrival, which is at once if the cannon is in view already.
void panToCannon(Stage& stage, const std::function<void()>& onArrival);

}  // namespace stage
