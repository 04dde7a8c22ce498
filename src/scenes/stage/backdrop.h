// The scenery behind the play: sky and sea, clouds, waves, and the observation deck.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

void buildBackdrop(Stage& stage);
void driftClouds(Stage& stage);

}  // namespace stage
