// The puffs of smoke behind which the ball and broken pieces disappear.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

void showBallPoof(const Stage& stage);

// There is one puff for all pieces, so a new one takes it away from the last.
void showPiecePoof(const Stage& stage, Point position, engine::Transition& fade);

}  // namespace stage
