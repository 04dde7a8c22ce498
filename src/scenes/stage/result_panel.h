// The panel that shows how the round went, and the ways out of the stage that it offers.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

void preloadResultPanel(const Stage& stage);
void showResultPanel(const Stage& stage, Outcome outcome, int rating);

}  // namespace stage
