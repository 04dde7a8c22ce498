/*
 * Checks timers and transitions in simulated time: the tests start them on the fixture's scene,
 * move time on with wait, then compare the log, a counter or an object's state. One wait can span
 * several steps, and callbacks due within it must still run in the order of their due times. That
 * includes a timer which another callback starts on the way.
 */
#include "engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TimersTest = EngineFixture;
using TransitionsTest = EngineFixture;

TEST_F(TimersTest, FireInTheOrderInWhichTheyFallDue) {
  scene->timers.after(30ms, note("late"));
  scene->timers.after(10ms, [this] {
    log.emplace_back("early");
    scene->timers.after(5ms, note("started by early"));
  });
  scene->timers.after(30ms, note("late too"));
  wait(Frames(1));
  EXPECT_THAT(log, ElementsAre("early", "started by early", "late", "late too"));
}

TEST_F(TimersTest, RepeatWithoutDrift) {
  int endless = 0;
  int counted = 0;
  scene->timers.every(50ms, [&] { ++endless; });
  scene->timers.repeat(7, 50ms, [&] { ++counted; });
  wait(10min);
  // 600,000ms / 50ms = 12,000, so the firing due exactly at the end counts too, and a single lost
  // one would show.
  EXPECT_EQ(endless, 12000);
  EXPECT_EQ(counted, 7);
}

TEST_F(TimersTest, ThatRepeatFasterThanTheStepsKeepAStepApart) {
  int endless = 0;
  Timer endlessTimer;
  endlessTimer = scene->timers.every(0ms, [&] {
    // The limit of 1000 ends a timer that fires over and over within one step, so that the test
    // fails instead of hanging.
    if (++endless == 1000) endlessTimer.cancel();  // where once it never let the frame end
  });
  int counted = 0;
  scene->timers.repeat(4, 1ms, [&] { ++counted; });
  wait(Frames(1));  // two steps
  EXPECT_EQ(endless, 3);
  EXPECT_EQ(counted, 2);
  wait(1s);
  // The 3 from before and one for each of the second's sixty steps.
  EXPECT_EQ(endless, 63);
  EXPECT_EQ(counted, 4);
}

TEST_F(TimersTest, CanBeCancelledAtAnyTime) {
  Timer self;
  Timer other;
  self = scene->timers.every(10ms, [&] {
    log.emplace_back("once");
    self.cancel();
    other.cancel();
  });
  // Due at the same moment as the first timer, which runs before it and must still be able to stop
  // it.
  other = scene->timers.after(10ms, note("never"));
  wait(1s);
  // Cancelling a timer twice, or one that was never started, must do nothing.
  self.cancel();
  Timer().cancel();
  EXPECT_THAT(log, ElementsAre("once"));
}

TEST_F(TransitionsTest, StartFromWhereTheObjectIsAfterTheDelay) {
  const DisplayObject object = scene->root.addGroup({0, 7});
  scene->transitions.to(object, {.x = 300, .time = 1s, .delay = 1s}, note("done"));
  wait(500ms);
  object->position.x = 100;
  wait(1s);
  // Halfway from 100, where the object stood when the delay ended: 100 + 200 / 2. A start taken at
  // the call would give 150. The target names no y, so 7 stays.
  EXPECT_EQ(object->position, (Point{200, 7}));
  EXPECT_TRUE(log.empty());
  wait(500ms);
  EXPECT_EQ(object->position, (Point{300, 7}));
  EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(TransitionsTest, ExponentialEasingIsSlowAtBothEndsAndArrivesExactly) {
  const DisplayObject object = scene->root.addGroup();
  scene->transitions.to(object, {.x = 100, .time = 1s, .easing = Easing::inOutExpo});
  wait(200ms);
  // By the usual formula 100 * 2^(20 * 0.2 - 10) / 2, about 0.78.
  EXPECT_LT(object->position.x, 1);
  wait(300ms);
  EXPECT_FLOAT_EQ(object->position.x, 50);
  wait(300ms);
  EXPECT_GT(object->position.x, 99);
  wait(200ms);
  // The bare curve ends near 99.95, so the last step has to set the target itself.
  EXPECT_EQ(object->position.x, 100);
}

TEST_F(TransitionsTest, DoNotCompleteWhenCancelledOrWhenTheirObjectIsRemoved) {
  const DisplayObject kept = scene->root.addGroup();
  const DisplayObject group = scene->root.addGroup();
  const Transition cancelled = scene->transitions.to(kept, {.alpha = 0, .time = 1s}, note("a"));
  // The object is a child of the group, so removing the group must end its transition as well.
  scene->transitions.to(group.addGroup(), {.alpha = 0, .time = 1s}, note("b"));
  wait(500ms);
  cancelled.cancel();
  group.remove();
  wait(1s);
  EXPECT_EQ(kept->alpha, 0.5F);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
