// The end of a round: play stops, the result is scored, kept and shown.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

void endRound(Stage& stage, Outcome outcome);

}  // namespace stage
