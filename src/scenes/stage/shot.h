// The cycle of a shot: the ball is readied, hits or misses, and the round goes on or ends.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

// Pans to the cannon and puts the next ball on it.
void prepareShot(Stage& stage);

// A shot ends at the ball's first contact, or when it leaves the world without one.
void onBallCollision(Stage& stage, const engine::Body& other);
void watchForMiss(Stage& stage);

// The tap that "TAP TO CONTINUE" asks for.
void continueAfterHit(Stage& stage);

// Ends the round if no enemy or no shot is left, and returns whether it did.
bool endRoundIfDecided(Stage& stage);

}  // namespace stage
