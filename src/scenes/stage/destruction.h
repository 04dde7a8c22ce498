// Wooden pieces and enemies break under a hard enough knock, and score.
#pragma once

#include "scenes/stage/piece_catalogue.h"
#include "scenes/stage/stage.h"

namespace stage {

struct Breakable {
  DisplayObject image;
  ImpactHandler impactHandler;
  bool isEnemy;
  int myScore;
};

// Any impact counts: the ball, another piece, a fall.
void onImpact(Stage& stage, const Breakable& piece, float force);

}  // namespace stage
