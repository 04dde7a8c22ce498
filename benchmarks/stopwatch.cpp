#include "stopwatch.h"

// The linker leads the engine's calls of `b2World::Step` through `timedStep`, so the engine itself
// carries no stopwatch.
void realStep(void* world, float seconds, int velocityIterations,
              int positionIterations) asm("__real_" PHYSICS_STEP_SYMBOL);
void timedStep(void* world, float seconds, int velocityIterations,
               int positionIterations) asm("__wrap_" PHYSICS_STEP_SYMBOL);

namespace {

double secondsInSteps = 0;

}  // namespace

void timedStep(void* world, float seconds, int velocityIterations, int positionIterations) {
  secondsInSteps +=
      secondsOf([=] { realStep(world, seconds, velocityIterations, positionIterations); });
}

double secondsInPhysicsSteps() { return secondsInSteps; }
