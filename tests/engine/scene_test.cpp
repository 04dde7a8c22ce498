/*
 * Checks what leaving a scene stops and frees, how the group a scene returns is layered, and what
 * an unknown scene name does. Callbacks append to the fixture's log while its platform records
 * sounds, pictures and errors. The tests change scene by name and compare what was logged,
 * recorded or drawn.
 */
#include "engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Scenes = EngineFixture;

TEST_F(Scenes, NothingOfALeftSceneRunsAndItsStateOutlivesTheCallbackThatLeftIt) {
  const std::string& state = scene->keep(std::string(100, 'x'));
  const Sound sound = scene->loadSound("a.wav");
  scene->root.addImage({"a.png", {}});
  scene->timers.after(10ms, [&] {
    sound.play();
    Scene& left = *scene;
    engine.scenes.change("empty");
    left.timers.after(0ms, note("timer started too late"));
    left.clean();
    // The last of the 100 characters, "x", can be read here only if the left scene still holds the
    // string it was given to keep.
    log.push_back(state.substr(99));
  });
  // Due at the same 10ms as the timer above but added after it, so its turn comes when the scene
  // has already been left.
  scene->timers.after(10ms, note("timer"));
  scene->transitions.to(scene->root, {.x = 1, .time = 10ms}, note("transition"));
  scene->frameListener = note("frame");

  wait(1s);
  // Played once its scene is gone, so "a.wav" must still be listed only once.
  sound.play();
  EXPECT_THAT(log, ElementsAre("x"));
  EXPECT_THAT(platform.played, ElementsAre("a.wav"));
  EXPECT_TRUE(platform.playing.empty());
  EXPECT_TRUE(platform.sounds.empty());
  EXPECT_TRUE(platform.pictures.empty());
}

TEST_F(Scenes, WhatLiesOutsideTheReturnedGroupIsDrawnAboveIt) {
  engine.scenes.add("layered", [](Scene& opened) {
    opened.root.addImage({"outside", {}});
    const DisplayObject group = opened.root.addGroup();
    group.addImage({"inside", {}});
    return group;
  });
  engine.scenes.change("layered");
  EXPECT_EQ(screen().back().name, "outside");
}

TEST_F(Scenes, AnUnknownNameIsReportedAndChangesNothing) {
  scene->timers.after(10ms, note("still running"));
  engine.scenes.change("nowhere");
  wait(1s);
  EXPECT_THAT(log, ElementsAre("still running"));
  EXPECT_EQ(platform.errorLines.size(), 1U);
}

}  // namespace
}  // namespace engine
