// The two ships: ours with the cannon, and theirs with everything to knock down.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

// How far the cannon ship sinks and rises again, and the cannon with it.
inline constexpr float bobDepth = 10;

void buildShips(Stage& stage);
void bringShipsToFront(const Stage& stage);

}  // namespace stage
