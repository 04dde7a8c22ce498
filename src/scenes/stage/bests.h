// A stage's best score and best rating, which only ever rise.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

// The highest known, also where this copy could not save them.
void readBests(Stage& stage);
// Keeps what the round beats of the bests as they are stored by now, and tries again to save every
// best of the game that could not be saved before.
void saveBests(Stage& stage, int rating);

}  // namespace stage
