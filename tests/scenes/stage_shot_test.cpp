/*
 * Fires single shots and follows them from the aim through flight, impact and puff to the next
 * ball, then checks how hard a fall breaks a piece. Most layouts hold an enemy out of the shot's
 * way, because a round ends once no enemy is left. Expected places are on the screen, so a test
 * that needs a place in the world takes the camera's offset away first.
 */
#include "stage_fixture.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

std::vector<Drawn> trailOf(const Player& player) {
  // The dots have no picture name, and neither have some other shapes, so only the white ones are
  // kept.
  std::vector<Drawn> dots = player.findAll("");
  std::erase_if(dots, [](const Drawn& shape) { return shape.colour != engine::white; });
  return dots;
}

TEST(Aim, BeginsOnlyStrictlyInsideTheZone) {
  const struct {
    const char* stageId;
    Point start;
    bool aims;
  } cases[] = {
      {"101", {116, 161}, true},  {"101", {179, 229}, true},  {"101", {115, 200}, false},
      {"101", {180, 200}, false}, {"101", {150, 160}, false}, {"101", {150, 230}, false},
      {"310", {150, 141}, true},  {"310", {150, 140}, false}, {"310", {150, 210}, false},
  };
  for (const auto& [stageId, start, aims] : cases) {
    Player player = playerAtCannon(stageId);
    player.press(start);
    EXPECT_EQ(player.sees("pic_orb.png"), aims) << stageId << ": " << start.x << ", " << start.y;
  }
}

TEST(Aim, TheOrbGrowsWithTheDragAndTheCannonPointsAgainstIt) {
  const struct {
    Point drag;
    float orbWidth, rotation;
  } cases[] = {
      {{-50, 0}, 96, 450}, {{0, 50}, 96, 360}, {{-50, 50}, 136.32F, 405}, {{-30, 40}, 96, 397}};
  Player player = playerAtCannon("101");
  player.press({150, 205});
  for (const auto& [drag, orbWidth, rotation] : cases) {
    // The drag is measured from the ball's place at 151, 205 and not from where the finger went
    // down.
    player.moveTo(Point{151, 205} + drag);
    EXPECT_NEAR(player.find("pic_orb.png").value().size.width, orbWidth, 0.01);
    EXPECT_EQ(player.find("pic_cannon.png").value().rotation, rotation);
  }
}

TEST(Aim, ACancelledOneStaysArmedAndOneAimFiresOnce) {
  Player player = playerAtCannon("101");
  player.press({150, 205});
  player.cancelTouch();
  player.wait(1s);
  // This tap begins outside the zone, so it can only fire because the cancelled aim is still
  // armed. The later tap is inside the zone but finds the ball in flight, and blastoff.mp3 is
  // heard once.
  player.tap(ontoTheDeck);
  EXPECT_FALSE(player.sees("btn_pause.png"));
  player.wait(100ms);
  player.tap({150, 170});
  player.wait(500ms);
  EXPECT_THAT(player.platform().played, ElementsAre("newround.mp3", "blastoff.mp3", "wee.mp3"));
  EXPECT_LT(player.find("pic_cannonball.png").value().centre.y, 150);
}

TEST(Shot, TheCameraAndTheGlowFollowTheBallWhichLeavesAnEvenTrail) {
  const PiecePlacement layout[] = {enemyAside};
  Player player = playerAtCannon(layout);
  player.fire(ontoTheDeck);
  player.wait(1200ms);
  const Drawn ball = player.find("pic_cannonball.png").value();
  // The camera keeps the ball in the middle of a screen 480 wide.
  EXPECT_NEAR(ball.centre.x, 240, 0.01);
  EXPECT_EQ(ball.rotation, 30);
  EXPECT_TRUE(player.sees("blastglow.png", ball.centre + Point{-10, 3}));

  const std::vector<Drawn> dots = trailOf(player);
  ASSERT_EQ(dots.size(), 19U);
  for (std::size_t i = 1; i < dots.size(); ++i) {
    // The dots take turns at 3 and 5 wide, at equal distances across.
    EXPECT_EQ(dots[i].size.width, i % 2 == 0 ? 5 : 3);
    EXPECT_NEAR(dots[i].centre.x - dots[i - 1].centre.x, 19.1, 0.1);
  }
}

TEST(Shot, ATrailHasFiftyDotsAtMostAndEndsWithItsShot) {
  Player player = playerAtCannon("101");
  playShot(player, {150, 319});
  EXPECT_EQ(trailOf(player).size(), 50U);
  // Released far above the cannon, the ball is shot downwards. An empty trail then shows that the
  // fifty dots of the shot before are gone too.
  playShot(player, {151, -400});  // in the water before its first dot
  player.wait(1s);
  EXPECT_THAT(trailOf(player), IsEmpty());
}

TEST(Shot, AMissReadiesTheNextBallWithoutATap) {
  for (const Point release : {intoTheWater, overTheShip, Point{240, 300}}) {
    Player player = playerAtCannon("101");
    player.fire(release);
    player.wait(4s);
    EXPECT_EQ(player.litShotIcons(), 4);
    EXPECT_TRUE(player.sees("pic_cannonball.png", {151, 205}));
    EXPECT_THAT(player.platform().played, ElementsAre("newround.mp3", "blastoff.mp3", "wee.mp3"));
  }
}

TEST(Shot, TheBallLingersBrieflyOnATargetAndLongerOnAShip) {
  // The rock stands where the shot comes down, so the ball strikes it and not the deck.
  const PiecePlacement onStone[] = {{rock, 830, 230}, enemyAside};
  const PiecePlacement onDeck[] = {enemyAside};
  for (const auto& [layout, linger] :
       {std::pair<stage::LevelLayout, engine::Duration>{onStone, 500ms}, {onDeck, 1700ms}}) {
    Player player = playerAtCannon(layout);
    player.fire(ontoTheDeck);
    timeUntilHeard(player, "impact.mp3");
    EXPECT_EQ(player.litShotIcons(), 4);
    EXPECT_FALSE(player.sees("blastglow.png"));
    player.tap(emptySky);  // hastens nothing
    EXPECT_EQ(timeUntilHeard(player, "ghostpoof.mp3"), linger);
    EXPECT_FALSE(player.sees("pic_cannonball.png"));
    EXPECT_TRUE(player.sees("0"));
  }
}

TEST(Shot, AfterAHitThePromptBlinksUntilATapBringsTheNextBall) {
  const PiecePlacement layout[] = {enemyAside};
  Player player = playerAtCannon(layout);
  player.fire(ontoTheDeck);
  timeUntilHeard(player, "ghostpoof.mp3");
  player.wait(600ms);
  // Looks ten frames apart must find the prompt hidden and shown by turns.
  for (const bool shows : {false, true, false, true, false}) {
    EXPECT_EQ(player.sees(prompt), shows);
    player.wait(engine::Frames(10));
  }
  player.tap({150, 205});
  EXPECT_FALSE(player.sees(prompt));
  player.wait(1s);
  EXPECT_TRUE(player.sees("pic_cannonball.png", {151, 205}));
  EXPECT_EQ(player.heard("newround.mp3"), 1);
}

TEST(Shot, APuffFlashesUpAndFadesAwayWhereItAppeared) {
  const PiecePlacement target[] = {enemyAside};
  // The enemy falls 10, from 224 to its rest at 234, which is enough to destroy it without a shot.
  const PiecePlacement fallingEnemy[] = {{enemy1, 800, 224}};
  const struct {
    const char* puff;
    const char* sound;
    stage::LevelLayout layout;
    bool fired;
    engine::Frames fadeIn, fadeOut;
  } cases[] = {
      {"pic_poof.png", "ghostpoof.mp3", target, true, engine::Frames(3), engine::Frames(60)},
      {"pic_enemypoof.png", "monsterpoof.mp3", fallingEnemy, false, engine::Frames(1),
       engine::Frames(15)},
  };
  for (const auto& [puff, sound, layout, fired, fadeIn, fadeOut] : cases) {
    // The falling enemy may be gone before the cannon is ready, so the test listens from the
    // opening of the stage.
    Player player = fired ? playerAtCannon(layout) : playerIn(layout);
    if (fired) player.fire(ontoTheDeck);
    timeUntilHeard(player, sound);
    player.wait(fadeIn);
    const Drawn shown = player.find(puff).value();
    EXPECT_EQ(shown.alpha, 1) << puff;
    // The camera may move while the puff fades, so its place is kept without the camera's offset.
    // With an offset of -400, x 430 on the screen is 830 in the world.
    const Point inTheWorld = shown.centre - Point{player.cameraX(), 0};
    player.wait(fadeOut - engine::Frames(2));
    EXPECT_TRUE(player.sees(puff, inTheWorld + Point{player.cameraX(), 0})) << puff;
    player.wait(engine::Frames(2));
    EXPECT_FALSE(player.sees(puff)) << puff;
  }
}

TEST(Shot, PansNeverJumpBackToABallThatVanishedMidway) {
  const PiecePlacement layout[] = {{mast, 640, 151}, {enemy1, 900, 234}};
  for (const auto tapAfter : {333ms, 1000ms}) {  // during the pan to the target, and after it
    Player player = playerAtCannon(layout);
    // Checks frame by frame that the camera never moves against the given direction: -1 is on
    // towards the target, where the offset falls, and 1 is back to the cannon, where it rises to
    // 0.
    const auto expectSteadyPan = [&](engine::Duration time, float direction) {
      for (engine::Frames frame{}; frame < time; ++frame) {
        const float before = player.cameraX();
        player.wait(engine::Frames(1));
        EXPECT_GE((player.cameraX() - before) * direction, 0);
      }
    };
    player.fire(ontoTheDeck);
    timeUntilHeard(player, "ghostpoof.mp3");
    // The pan must still be under way when the ball vanishes, or there would be no jump to look
    // for; it ends beyond -430.
    ASSERT_GT(player.cameraX(), -400);
    expectSteadyPan(tapAfter, -1);
    EXPECT_LT(player.cameraX(), -430);
    player.tap(emptySky);
    expectSteadyPan(1s, 1);
    EXPECT_EQ(player.cameraX(), 0);
  }
}

TEST(Destruction, EachKindBreaksAtItsOwnForceForItsOwnPoints) {
  const struct {
    stage::PieceKind kind;
    float harmlessDrop, fatalDrop;
    const char* score;
    const char* line;
  } cases[] = {
      {enemy1, 4, 10, "5,000", "Monster destroyed! Force: [12]\\.[0-9]+"},
      {enemy2, 6, 16, "10,000", "Monster destroyed! Force: [12]\\.[0-9]+"},
      {enemy3, 30, 60, "20,000", "Monster destroyed! Force: [23]\\.[0-9]+"},
      {bird, 200, 800, "100", "Material destroyed! Force: [12]\\.[0-9]+"},
      {crate, 500, 1100, "50", "Material destroyed! Force2: [23]\\.[0-9]+"},
  };
  for (const auto& [kind, harmlessDrop, fatalDrop, score, line] : cases) {
    // Pieces come to rest at 234, so each drop is counted up from there: an enemy1 starts at 230
    // and survives, another at 224 and breaks. The survivor must add no points and write no line.
    const PiecePlacement layout[] = {{kind, 700, 234 - harmlessDrop}, {kind, 800, 234 - fatalDrop}};
    const Player player = playerIn(layout);
    timeUntilHeard(player, "monsterpoof.mp3");
    player.wait(100ms);
    EXPECT_NEAR(player.find("pic_enemypoof.png").value().centre.x - player.cameraX(), 800, 1);
    player.wait(3s);
    EXPECT_EQ(piecesOf(player).size(), 1U);
    const Drawn text = player.find(score).value();
    // The score is aligned by its right edge, so its centre shifts with the number of digits.
    EXPECT_EQ(text.centre.x + text.size.width / 2, 465);
    EXPECT_THAT(player.platform().lines, ElementsAre(MatchesRegex(line)));
  }
}

TEST(ConsoleLines, Stage401TracesItsTouches) {
  Player player = playerAtCannon("401");
  player.tap({300, 80});
  player.drag({150, 185.5F}, {51, 210});
  player.waitFor(prompt);
  player.tap({300, 90});
  std::vector<std::string>& lines = player.platform().lines;
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("test"); });
  // The lines end in the height of a touch: test380 is test3 with 80. Those of the drag give
  // 185.5, where it began, and not 210, where it ended. The last tap, made while the prompt is up,
  // writes test2 with 90.
  EXPECT_THAT(lines, ElementsAre("test380", "test480", "test1:185.5", "test5185.5", "test290"));
}

}  // namespace
}  // namespace support
