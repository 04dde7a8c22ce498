// A stage's best score and best rating, which only ever rise.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

void readBests(Stage& stage);
void saveBests(Stage& stage, int rating);

}  // namespace stage
