/*
 * Checks the physics world through the objects it moves and the impacts it reports. A test starts
 * the world with its gravity, adds bodies tied to display groups, and lets wait() advance whole
 * frames. Positions are then read from the objects, in screen units with y downwards, so positive
 * gravity pulls towards the ground.
 */
#include "engine_fixture.h"

namespace engine {
namespace {

class Physics : public EngineFixture {
 protected:
  struct Thing {
    DisplayObject object;
    Body body;
  };

  // A box takes its outline from the object's size; the ball passes an empty size and its own
  // shape instead.
  Thing add(BodyType type, Point centre, Size size, Shape shape = {}) {
    const DisplayObject object = scene->root.addGroup(centre, size);
    return {object, scene->physics.addBody(
                        object, {.type = type, .density = 1, .friction = 0.5F, .shape = shape})};
  }

  Thing addBox(Point centre, Size size) { return add(BodyType::dynamicBody, centre, size); }
  Thing addGround() { return add(BodyType::staticBody, {0, 50}, {1000, 100}); }  // top at y 0

  // Forty units make a metre, so at density 1 this is one square metre and one kilogram.
  static constexpr Size oneKilogram{40, 40};
};

TEST_F(Physics, AForceActsForOneWholeFrame) {
  scene->physics.start({0, 0});
  const Thing box = addBox({}, oneKilogram);
  // A force of 30 must last a thirtieth of a second, two steps of 1/60, to bring one kilogram to a
  // metre a second. Lasting one step, it would give half that.
  box.body.applyForce({30, 0}, {});
  wait(1s);
  EXPECT_NEAR(box.object->position.x, 40, 0.01);  // a metre a second
}

TEST_F(Physics, AnImpactIsTheLargestImpulseOfAContactNotTheSum) {
  scene->physics.start({0, 12});
  addGround();
  float force = 0;
  addBox({0, -20}, oneKilogram).body.onImpact([&](float reported) { force = reported; });
  wait(10s);  // long enough for a body that could sleep to stop reporting
  force = 0;
  wait(Frames(1));
  // The expected value is 0.1; adding up both corners would give 0.2.
  EXPECT_NEAR(force, 12.0 / 60 / 2, 0.001);  // its weight for a step, on one of two corners
}

TEST_F(Physics, BodiesMadeInsideEachOtherArePartedWithoutTurningOrKnocking) {
  scene->physics.start({0, 11});
  addGround();
  // The post starts 11 deep in the ground, and the plank and rider share one centre. Stacked
  // properly, the post's top is at -72, which puts the plank at -78 and the rider at -95. The
  // uprights overlap by 3, so each gives way by 1.5.
  const Thing post = addBox({0, -25}, {12, 72});
  const Thing plank = addBox({0, -70}, {72, 12});
  const Thing rider = addBox({0, -70}, {38, 22});
  const Thing left = addBox({200, -36}, {8, 72});
  const Thing right = addBox({205, -36}, {8, 72});
  const Thing ball = add(BodyType::dynamicBody, {-200, 0}, {}, Circle{24});
  float hardest = 0;
  for (const Thing& thing : {post, plank, rider, left, right, ball}) {
    thing.body.onImpact([&](float force) { hardest = std::max(hardest, force); });
  }

  wait(Frames(1));
  for (const auto& [thing, place] : {std::pair{post, Point{0, -36}},
                                     {plank, {0, -78}},
                                     {rider, {0, -95}},
                                     {left, {198.5F, -36}},
                                     {right, {206.5F, -36}},
                                     {ball, {-200, -24}}}) {
    EXPECT_LT(length(thing.object->position - place), 2) << place.x << ", " << place.y;
    EXPECT_NEAR(thing.object->rotation, 0, 0.1);
  }
  EXPECT_LT(hardest, 0.5F);
}

TEST_F(Physics, ABodyRemovedInItsListenerIsToldNoMoreAndStopsNothing) {
  scene->physics.start({0, 0});
  const Thing wall = add(BodyType::staticBody, {50, 0}, {10, 100});
  const Thing first = addBox({0, -25}, oneKilogram);
  addBox({0, 25}, oneKilogram).body.setVelocity({200, 0});
  const Thing follower = addBox({-100, -25}, oneKilogram);
  first.body.setVelocity({200, 0});
  follower.body.setVelocity({200, 0});
  // Two boxes reach the wall together, but the first report removes it, so the second must not
  // arrive. If the impact halts first, the follower pushes it on; a wall still in place would hold
  // its centre near 25.
  wall.body.onImpact([&](float) {
    log.emplace_back("impact");
    wall.object.remove();
  });
  wait(3s);
  EXPECT_EQ(log.size(), 1U);
  EXPECT_GT(first.object->position.x, 100);
  // The handle has outlived its body, and using it must do no harm.
  wall.body.setActive(true);
}

TEST_F(Physics, AStaticBodyRidesWithItsObjectAndPausingHoldsEverything) {
  scene->physics.start({0, 11});
  const Thing ground = addGround();
  const Thing box = addBox({0, -20}, oneKilogram);
  wait(1s);
  scene->physics.pause();
  // The ground drops while paused, so the box must hang at -20, then fall the same 30 to 10 once
  // resumed.
  ground.object->position.y += 30;
  wait(1s);
  EXPECT_NEAR(box.object->position.y, -20, 1);
  scene->physics.resume();
  wait(1s);
  EXPECT_NEAR(box.object->position.y, 10, 1);
}

}  // namespace
}  // namespace engine
