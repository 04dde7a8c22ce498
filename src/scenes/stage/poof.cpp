/*
 * Plays a puff by moving an existing picture to the spot and fading it in, then out. The same
 * pictures serve again and again, so each puff starts by resetting position and alpha.
 */
#include "scenes/stage/poof.h"

namespace stage {
namespace {

struct Fades {
  engine::Duration in;
  engine::Duration out;
};

constexpr Fades ballFades{100ms, 2000ms};
constexpr Fades pieceFades{50ms, 500ms};

// Returns the fade-in; the fade-out follows only if that is left to finish.
engine::Transition puff(engine::Transitions& transitions, const DisplayObject& poof, Point position,
                        Fades fades) {
  poof->position = position;
  poof->alpha = 0;
  poof->visible = true;
  return transitions.to(poof, {.alpha = 1, .time = fades.in}, [&transitions, poof, fades] {
    transitions.to(poof, {.alpha = 0, .time = fades.out});
  });
}

}  // namespace

void showBallPoof(const Stage& stage) {
  puff(stage.scene.transitions, stage.ballPoof, stage.cannonBall.image->position, ballFades);
}

// The old fade-in is cancelled first. Left to finish, it would start its own fade-out on the
// shared picture and dim the new puff.
void showPiecePoof(const Stage& stage, Point position, engine::Transition& fade) {
  fade.cancel();
  fade = puff(stage.scene.transitions, stage.piecePoof, position, pieceFades);
}

}  // namespace stage
