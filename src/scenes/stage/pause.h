// Pausing, resuming and quitting, by the buttons or because the application is put away.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

void buildPauseButtons(Stage& stage);

// The game can be paused only while the ball waits on the cannon.
void offerPause(Stage& stage, bool offered);

void onStageSystemEvent(Stage& stage, engine::SystemEvent event);

}  // namespace stage
