// What a touch means at each moment of a round.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

void onStageTouch(Stage& stage, const engine::Touch& touch);

}  // namespace stage
