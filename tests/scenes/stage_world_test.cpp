/*
 * Plays stages through Player and checks where things are drawn, which sounds are heard and what
 * is stored. Positions are screen positions, so most depend on the camera, which rests at 0 by the
 * cannon and at -480 by the target. The scene moves on only while a player waits, which makes the
 * order of waits and touches part of each test. Stages are opened either at the opening view or
 * already at the cannon, and the Swipe tests then move the camera by finger.
 */
#include "stage_fixture.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shapes have no name and are left out, and a run of one name counts once: waves drawn as a, a, b,
// a come out as a, b, a. A name therefore appears again only when something else was drawn in
// between, as with the clouds.
std::vector<std::string> layers(const Player& player) {
  std::vector<std::string> names;
  for (const Drawn& drawn : player.screen()) {
    if (!drawn.name.empty() && (names.empty() || names.back() != drawn.name)) {
      names.push_back(drawn.name);
    }
  }
  return names;
}

TEST(World, OpensOnTheTargetIgnoresTouchesAndPansToTheCannon) {
  Player player = playerInStage("101");
  player.drag({150, 205}, {100, 250});
  player.drag({300, 100}, {450, 100});
  player.wait(2s);
  // The drags above change nothing: the target ship is still drawn at x 295, and 295 - 775 is
  // -480.
  EXPECT_EQ(player.cameraX(), -480);
  EXPECT_TRUE(player.sees("pic_clouds_left.png", {-240, 160}));
  EXPECT_THAT(player.platform().played, IsEmpty());

  player.wait(1s);
  EXPECT_EQ(player.cameraX(), 0);
  EXPECT_TRUE(player.sees("pic_cannonball.png", {151, 205}));
  EXPECT_THAT(player.platform().played, ElementsAre("newround.mp3"));
  // The whole map is compared, so opening a stage must create these two files and no others.
  EXPECT_EQ(player.platform().documents, (Files{{"result101.data", "0"}, {"stage101.data", "0"}}));
}

TEST(World, IsStackedFromTheSkyUpToTheHeadsUpDisplay) {
  const PiecePlacement layout[] = {{crate, 700, 230}, enemyAside};
  Player player = playerAtCannon(layout);
  player.wait(500ms);
  // The finger is not lifted, so the layers are read while the touch is still held.
  player.press({140, 215});
  EXPECT_THAT(
      layers(player),
      testing::ElementsAreArray(
          {"bg_maingame11.png", "bg_maingame12.png", "pic_clouds_left.png", "pic_clouds_right.png",
           "pic_clouds_left.png", "pic_clouds_right.png", "pic_wave1.png", "pic_wave2.png",
           "pic_orb.png", "pic_cannon.png", "pic_cannonball.png", "pic_box.png", "pic_enemy11.png",
           "bg_ship1.png", "bg_ship21.png", "pic_life.png", "0", "STAGE1-3", "btn_pause.png"}));
}

TEST(World, TheCannonRisesSmoothlyThenBobsWithItsShip) {
  const Player player = playerInStage("101");
  const auto heightOf = [&](const char* name) { return player.find(name).value().centre.y; };
  EXPECT_EQ(heightOf("pic_cannon.png"), 250);
  // The rise from 250 to 195 is 55 points. Spread over 120 frames it stays within 1 point a frame,
  // so a jump anywhere on the way fails.
  for (int frame = 0; frame < 120; ++frame) {
    const float before = heightOf("pic_cannon.png");
    player.wait(engine::Frames(1));
    EXPECT_NEAR(heightOf("pic_cannon.png"), before, 1);
  }
  // Readings a second apart alternate between the two ends of the bobbing: the cannon is at 195,
  // 205, 195, 205 while the ship is at 175, 185, 175, 185. The 20 between them must not change.
  for (const float sunk : {0.0F, 10.0F, 0.0F, 10.0F}) {
    EXPECT_EQ(heightOf("pic_cannon.png"), 195 + sunk);
    EXPECT_EQ(heightOf("bg_ship1.png"), 175 + sunk);
    player.wait(1s);
  }
  EXPECT_EQ(player.find("pic_cannon.png").value().rotation, 70);
}

TEST(World, TheCloudsDriftRoundInABand) {
  const Player player = playerAtCannon("201");
  const Point start = player.find("pic_clouds_left2.png").value().centre;
  player.wait(engine::Frames(10));
  EXPECT_TRUE(player.sees("pic_clouds_left2.png", start - Point{5, 0}));
  // Ten frames move the clouds 5 points, half a point a frame. With these 3830 the total is 3840
  // frames, or 1920 points, which is one full round back to the start.
  player.wait(engine::Frames(3830));
  EXPECT_EQ(player.find("pic_clouds_left2.png").value().centre, start);
}

TEST(World, ARaisedCannonStandsTwentyHigherOverTwoMoreWaves) {
  for (const auto& [stageId, raise, waves] : {std::tuple{"309", 0.0F, 7U}, {"310", 20.0F, 9U}}) {
    const Player player = playerAtCannon(stageId);
    // The wait picks the moment in the bobbing: 200 for the cannon lies halfway between the 195
    // and 205 of its two ends. Stage 310 must show the same moment 20 higher, with the cannon at
    // 180 and the ship at 160.
    player.wait(1500ms);
    EXPECT_TRUE(player.sees("pic_cannonball.png", {151, 205 - raise}));
    EXPECT_TRUE(player.sees("pic_cannon.png", {150, 200 - raise}));
    EXPECT_TRUE(player.sees("bg_ship1.png", {25, 180 - raise}));
    EXPECT_EQ(player.findAll("pic_wave1.png").size() + player.findAll("pic_wave2.png").size(),
              waves);
  }
}

TEST(World, TheObservationDeckCarriesAnEnemyAndStopsTheBallLikeAShip) {
  for (const auto& [stageId, deckX] : {std::pair{"406", 740.0F}, {"407", 680.0F}}) {
    const Player player = playerAtCannon(stageId);
    EXPECT_TRUE(player.sees("pic_observation_deck.png", {deckX, 160}));
    EXPECT_NEAR(player.find("pic_enemy42.png").value().centre.y, 75 - 17, 1);
  }
  Player player = playerAtCannon("407");
  player.fire({51, 210});
  timeUntilHeard(player, "impact.mp3");
  // Taking away cameraX turns a screen x into a world x. With the camera at -480, a ball drawn at
  // 178 is at 658 in the world, which is 670 - 12.
  EXPECT_NEAR(player.find("pic_cannonball.png").value().centre.x - player.cameraX(), 670 - 12, 3);
  EXPECT_EQ(timeUntilHeard(player, "ghostpoof.mp3"), 1700ms);
}

TEST(Swipe, AHundredPointsTurnThePageAndFewerSnapBack) {
  // One player takes the steps in turn, so each starts from where the last one rested, and
  // reordering them changes the results. From 300 to 201 is 99 points: the swipe is announced, yet
  // the page snaps back. From 181 to 81 is 100 and turns it. A start at 180 is ignored by the
  // cannon, though 10 will do once the camera is at the target.
  const struct {
    float from, to, restsAt;
    const char* line;
  } steps[] = {
      {180, 20, 0, ""},  // begins too far left
      {300, 400, 0, ""},    {300, 201, 0, "Swiped left!"},    {181, 81, -480, "Swiped left!"},
      {300, 100, -480, ""}, {10, 109, -480, "Swiped right!"}, {10, 110, 0, "Swiped right!"},
  };
  Player player = playerAtCannon("103");
  for (const auto& step : steps) {
    // The empty line keeps back() valid and is what a step finds when the game wrote nothing.
    player.platform().lines = {""};
    player.drag({step.from, 80}, {step.to, 80});
    player.wait(900ms);
    EXPECT_EQ(player.cameraX(), step.restsAt) << step.from << " to " << step.to;
    EXPECT_EQ(player.platform().lines.back(), step.line);
  }
}

TEST(Swipe, TheWorldFollowsTheFingerButNotPastItsEndsNorDuringASlide) {
  Player player = playerAtCannon("103");
  player.press({520, 80});
  player.moveTo({460, 80});
  EXPECT_EQ(player.cameraX(), -60);
  // The finger is now 560 left of where it began, but the camera stops at the end, -480.
  player.moveTo({-40, 80});
  EXPECT_EQ(player.cameraX(), -480);
  player.lift();

  player.wait(850ms);
  // The slide is still running, so this touch does not move the world yet. It stays down, and one
  // frame later the same finger can drag: from -40 to 520 is 560 points, more than enough to bring
  // the camera from -480 to 0.
  player.press({-40, 80});
  player.moveTo({520, 80});
  EXPECT_EQ(player.cameraX(), -480);
  player.wait(1ms);
  player.moveTo({520, 80});
  EXPECT_EQ(player.cameraX(), 0);
}

}  // namespace
}  // namespace support
