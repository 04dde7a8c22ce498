// Aiming and firing: drag back from the cannon, and let go.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

void buildAimOrb(Stage& stage);

bool canStartAim(const Stage& stage, Point touchStart);
void startAim(Stage& stage);
void updateAim(const Stage& stage, Point finger);
// The shot is fired a moment later, once the orb has shrunk, unless that is cancelled.
void releaseAim(Stage& stage, Point finger);
void cancelFiring(const Stage& stage);

}  // namespace stage
