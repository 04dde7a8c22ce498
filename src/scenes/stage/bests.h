// A stage's best score and best rating, which only ever rise.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

void readBests(Stage& stage);
// Keeps what the round beats of the bests as they are stored by now.
void saveBests(Stage& stage, int rating);

}  // namespace stage
