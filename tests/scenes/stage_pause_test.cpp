/*
 * Pauses stages by the button and by system events, and checks what stands still, what goes on and
 * how a pause ends. The half-transparent shade serves as the sign of a pause throughout. Aims and
 * shots are tried before, during and after it, since a pause must neither fire a ball nor begin
 * while one is in flight.
 */
#include "stage_fixture.h"

namespace support {
namespace {

using engine::SystemEvent;
using testing::ElementsAre;

// The shade is a shape without a picture name, so it is told from the others by its alpha of one
// half. A width of 0 means that there is none.
float shadeWidth(const Player& player) {
  for (const Drawn& shape : player.findAll("")) {
    if (shape.alpha == 0.5F) return shape.size.width;
  }
  return 0;
}

TEST(Pause, HoldsThePiecesTheCloudsAndTheAimButNotTheSea) {
  // From a height of -3000 the rock is still falling when the pause begins and after it ends, so
  // that its halt can be seen.
  const PiecePlacement stillFalling[] = {{rock, 800, -3000}, enemyAside};
  Player player = playerAtCannon(stillFalling);
  const auto centreOf = [&](const char* name) { return player.find(name).value().centre; };
  player.tapOn("btn_pause.png");
  EXPECT_EQ(shadeWidth(player), 560);
  const Point piece = centreOf("pic_rock1.png");
  const Point cloud = centreOf("pic_clouds_left.png");
  const Point ship = centreOf("bg_ship1.png");

  // Neither the shot nor the drag may take effect: no blastoff.mp3 is among the sounds below, and
  // the rock stays where it was on the screen.
  player.fire(ontoTheDeck);
  player.drag({400, 80}, {200, 80});
  player.wait(1s);
  EXPECT_EQ(centreOf("pic_rock1.png"), piece);
  EXPECT_EQ(centreOf("pic_clouds_left.png"), cloud);
  EXPECT_NE(centreOf("bg_ship1.png"), ship);

  player.tapOn("btn_pause.png");
  player.wait(100ms);
  EXPECT_EQ(shadeWidth(player), 0);
  EXPECT_FALSE(player.sees("btn_pausemenu.png"));
  EXPECT_GT(centreOf("pic_rock1.png").y, piece.y);
  EXPECT_THAT(player.platform().played,
              ElementsAre("newround.mp3", "tapsound.mp3", "tapsound.mp3"));
}

TEST(Pause, OnlyYesInTheAlertQuits) {
  Player player = playerAtCannon("204");
  player.tapOn("btn_pause.png");
  player.tapOn("btn_pausemenu.png");
  EXPECT_TRUE(player.sees("Are You Sure?") && player.sees("Your current game will end."));
  player.tapOn("Cancel");
  player.tapOn("btn_pausemenu.png");
  // Escape closes the alert just as Cancel does, and the pause beneath it remains.
  player.engine().key({engine::Key::escape});
  EXPECT_FALSE(player.sees("Yes"));
  EXPECT_EQ(shadeWidth(player), 560);

  player.tapOn("btn_pausemenu.png");
  player.tapOn("Yes");
  EXPECT_EQ(player.scene(), "stagemenu2");
  EXPECT_EQ(player.file("stage_no.data"), "204");
}

TEST(Pause, ASuspendPausesSilentlyButOnlyWhileTheBallWaits) {
  Player player = playerAtCannon("101");
  // A resume does not lift the pause, and a second suspend neither lifts it nor writes the line
  // again.
  for (const SystemEvent event :
       {SystemEvent::suspend, SystemEvent::resume, SystemEvent::suspend}) {
    player.engine().systemEvent(event);
    EXPECT_EQ(shadeWidth(player), 480);
  }
  EXPECT_THAT(player.platform().lines, ElementsAre("onSystem_shade"));
  EXPECT_EQ(player.heard("tapsound.ogg"), 0);

  player.tapOn("btn_pause.png");
  player.fire(ontoTheDeck);
  player.engine().systemEvent(SystemEvent::suspend);
  EXPECT_EQ(shadeWidth(player), 0);
}

TEST(Pause, ResumingDoesNotFireAnAimThatASuspendInterrupted) {
  Player player = playerAtCannon("101");
  player.press({150, 205});
  // The cancelled touch leaves the aim armed, so the tap that ends the pause could be mistaken for
  // its release. The orb must still be there afterwards.
  player.cancelTouch();
  player.engine().systemEvent(SystemEvent::suspend);
  player.tapOn("btn_pause.png");
  player.wait(1s);
  EXPECT_EQ(player.heard("blastoff.mp3"), 0);
  EXPECT_TRUE(player.sees("pic_orb.png"));
}

TEST(Exit, EndsTheProcessAtOnceOnADeviceOnly) {
  for (const bool onDevice : {false, true}) {
    const Player player = playerInStage("101");
    player.platform().onDevice = onDevice;
    player.engine().systemEvent(SystemEvent::exit);
    EXPECT_EQ(player.platform().processEnded, onDevice);
  }
}

}  // namespace
}  // namespace support
