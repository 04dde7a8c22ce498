// The cannon and its ball, with the glow and the two puffs that go with them.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

void buildCannon(Stage& stage);

// Puts the ball on the cannon, ready for an aim.
void loadBall(Stage& stage);
// Takes the ball out of play where it is.
void parkBall(const Stage& stage);
// Each frame: keeps a flying ball from spinning, and its glow behind it.
void steadyBall(const Stage& stage);

}  // namespace stage
