// The dotted line that the ball leaves in the sky. It stays until the next shot is fired.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

void startTrail(Stage& stage);
void stopTrail(const Stage& stage);

}  // namespace stage
