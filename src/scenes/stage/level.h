// Builds a stage's layout: every piece and enemy, with its picture and its body.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

void buildLevel(Stage& stage);

}  // namespace stage
