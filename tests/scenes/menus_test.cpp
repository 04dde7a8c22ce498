/*
 * Taps, drags and presses keys in the title, area and stage menus, and checks the pictures,
 * sounds, console lines and files that follow. What is open depends on the result files, so a test
 * hands these to the player before it opens a menu. A tap on an open stage puts its number in
 * stage_no.data and leads to a loading scene.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The second's wait lets the buttons arrive: the play button takes up to 600 ms to rise, and the
// other menus show none in their first 150 ms.
Player playerInMenu(const std::string& menu, Files documents = {}) {
  Player player(std::move(documents));
  player.open(menu);
  player.wait(1s);
  return player;
}

TEST(TitleMenu, ThePlayButtonRisesIntoPlaceAndWorksOnTheWay) {
  Player player;
  player.open("titlemenu");
  EXPECT_THAT(player.platform().lines, ElementsAre("ScreenW: 480", "ScreenH: 320"));
  EXPECT_TRUE(player.sees("btn_play.png", {365, 382}));
  player.wait(600ms);
  EXPECT_TRUE(player.sees("btn_play.png", {378, 267}));

  player.open("titlemenu");
  player.wait(300ms);
  // Halfway through the rise, height 310 lies between the button's start at 382 and its end at
  // 267, so the button must take taps while it moves.
  player.tap({365, 310});
  EXPECT_EQ(player.scene(), "areaselectmenu");
  EXPECT_EQ(player.heard("tapsound.mp3"), 1);
}

TEST(TitleMenu, TheMakersPageOpensOnAndroidOnlyAndOnlyOnce) {
  Player player = playerInMenu("titlemenu");
  const FakePlatform& platform = player.platform();
  player.tapOn("pc_tovrin.png");
  EXPECT_EQ(platform.lines.back(), "titlemenu:Etc");
  EXPECT_THAT(platform.webViews, IsEmpty());

  player.platform().platformName = "Android";
  player.open("titlemenu");
  player.tapOn("pc_tovrin.png");
  player.tapOn("pc_tovrin.png");
  EXPECT_EQ(platform.lines.back(), "titlemenu:Android");
  ASSERT_EQ(platform.webViews.size(), 1U);
  // The page is 540 wide on a screen of 480 and starts at -30, so it reaches 30 past either side.
  EXPECT_EQ(platform.webViews[0].frame, (engine::Rect{{-30, 0}, {540, 320}}));
  EXPECT_EQ(platform.webViews[0].address, MAKER_WEB_PAGE);
  // One tap came before the platform changed and two after it, so the second tap on Android still
  // sounds though it opens no second page.
  EXPECT_EQ(player.heard("tapsound.mp3"), 3);
}

TEST(Menus, NothingCanBeChosenBeforeItShowsAndCloseLeadsOneStepBack) {
  Player player;
  player.open("stagemenu2");
  // The times count from the opening of each menu: nothing at 150 ms, the first buttons at 151 ms,
  // and the close button, which leads to the next menu of the loop, at 152 ms.
  for (const char* previous : {"areaselectmenu", "titlemenu"}) {
    const std::string menu = player.scene();
    player.wait(150ms);
    player.tap({60, 85});  // on the first button of either menu
    player.wait(1ms);
    EXPECT_EQ(player.scene(), menu);
    EXPECT_TRUE(player.sees("btn_level1.png") || player.sees("btn_stagemenu1.png"));
    EXPECT_FALSE(player.sees("btn_close.png"));
    player.wait(1ms);
    player.tap({14, 290});
    EXPECT_EQ(player.scene(), previous);
  }
}

TEST(AreaMenu, AtFirstOnlyAreaOneIsOpen) {
  Player player = playerInMenu("areaselectmenu");
  EXPECT_EQ(player.platform().documents,
            (Files{{"result110.data", "0"}, {"result210.data", "0"}, {"result310.data", "0"}}));
  for (const char* locked : {"btn_map_key2.png", "btn_map_key3.png", "btn_level99.png"}) {
    EXPECT_TRUE(player.tapOn(locked));
  }
  EXPECT_THAT(player.platform().played, IsEmpty());

  player.tap({90, 140});
  EXPECT_EQ(player.scene(), "stagemenu1");
  // The stage menu writes lines of its own as it opens, so only the first four are compared.
  player.platform().lines.resize(4);
  EXPECT_THAT(player.platform().lines,
              ElementsAre("clearFlg2:0", "clearFlg3:0", "clean_mae", "clean_go"));
}

TEST(AreaMenu, AnyTextButZeroInATenthStagesResultOpensTheNextArea) {
  // The text is compared as it stands and not as a number, so 00 opens the area too. Stage 210
  // belongs to area 2 and opens area 3, while areas 2 and 4 keep their locks.
  for (const char* text : {"3", "00", "", "junk"}) {
    Player player = playerInMenu("areaselectmenu", {{"result210.data", text}});
    EXPECT_TRUE(player.sees("btn_map_key2.png") && player.sees("btn_map_key4.png"));
    EXPECT_THAT(player.platform().lines, ElementsAre("clearFlg2:1", "clearFlg3:0"));
    player.tap({390, 140});
    EXPECT_EQ(player.scene(), "stagemenu3") << text;
  }
}

TEST(AreaMenu, ASwipeFromAnOpenButtonTurnsThePageButATapThatMovesALittlePressesIt) {
  Player player =
      playerInMenu("areaselectmenu", {{"result210.data", "1"}, {"result310.data", "1"}});
  player.drag({390, 140}, {290, 140});
  player.wait(1s);
  // A page is one screen wide: the button at 390 moves by 480 to -90. The drag by 6 and 3 below is
  // too short to turn the page and counts as a tap.
  EXPECT_TRUE(player.sees("btn_level3.png", {-90, 140}));
  EXPECT_TRUE(player.sees("btn_level4.png", {60, 140}));

  player.drag({60, 140}, {66, 143});
  EXPECT_EQ(player.scene(), "stagemenu4");
}

TEST(AreaMenu, FromItsFirstVisitOnTheBackKeyDoesNothingAnywhere) {
  const Player player = playerInMenu("titlemenu");
  // True if the game takes the key for itself. Before the area menu has been opened it leaves the
  // back key alone; afterwards it takes the key in the other scenes too, and stays where it is.
  const auto isTaken = [&](engine::Key key) { return player.engine().key({key}); };
  EXPECT_FALSE(isTaken(engine::Key::back));
  for (const char* scene : {"areaselectmenu", "titlemenu", "stage101"}) {
    player.open(scene);
    EXPECT_TRUE(isTaken(engine::Key::back));
    EXPECT_FALSE(isTaken(engine::Key::escape));
    EXPECT_EQ(player.scene(), scene);
  }
}

TEST(StageMenu, OpensStagesAndShowsAnchorsByTheResultFiles) {
  const Player player = playerInMenu("stagemenu3", {{"result301.data", "5"},
                                                    {"result302.data", "4\n"},
                                                    {"result305.data", "junk"},
                                                    {"result306.data", " 3\r\n"},
                                                    {"result309.data", "2"}});
  constexpr int locked = -1;
  // Ratings of 5, 4 and 3 earn 3, 2 and 1 anchors, and blanks or line ends around them do no harm.
  // Stage 303 is open through the result of 302, and 309 through its own though 308 has none; 304
  // has neither and is locked.
  const int anchorsEarned[] = {3, 2, 0, locked, 0, 1, 0, locked, 0, 0};
  for (int i = 0; i < 10; ++i) {
    const Point button{static_cast<float>(50 + 90 * (i % 5)), i < 5 ? 60.0F : 160.0F};
    const std::string open = "btn_stagemenu" + std::to_string(i + 1) + ".png";
    EXPECT_TRUE(player.sees(anchorsEarned[i] == locked ? "btn_map_key.png" : open, button)) << i;
    for (int anchor = 0; anchor < 3; ++anchor) {
      // With -1 for a locked stage no anchor counts as earned, so its three empty ones are still
      // expected under the key.
      EXPECT_TRUE(player.sees(anchor < anchorsEarned[i] ? "pic_anchor_o.png" : "pic_anchor.png",
                              button + Point{static_cast<float>(23 * anchor - 22), 45}));
    }
  }
}

TEST(StageMenu, AnOpenStageIsNotedAndLoadedAndALockedOneDoesNothing) {
  Player player = playerInMenu("stagemenu3", {{"result309.data", "1"}});
  player.tapOn("btn_map_key.png");
  EXPECT_THAT(player.platform().played, IsEmpty());
  player.tapOn("btn_stagemenu10.png");
  EXPECT_EQ(player.file("stage_no.data"), "310");
  EXPECT_EQ(player.scene(), "loadstage");
  EXPECT_THAT(player.platform().played, ElementsAre("tapsound.wav"));
  EXPECT_THAT(player.platform().lines, IsEmpty());
}

// As on a failing disk, or where another copy of the game notes a stage at the same moment.
TEST(StageMenu, TheStageThatIsTappedOpensWhateverItsFileGivesBack) {
  Player player = playerInMenu("stagemenu3", {{"stage_no.data", "101"}});
  player.platform().unreadable = {"stage_no.data"};
  // Stage 301 must open although the file held 101 and cannot be read back, so the loader cannot
  // depend on reading it.
  player.tapOn("btn_stagemenu1.png");
  player.wait(2s);
  EXPECT_EQ(player.scene(), "stage301");
  EXPECT_EQ(player.platform().documents.at("stage_no.data"), "301");
}

TEST(StageMenu, TheFirstWritesItsConsoleLines) {
  Player player = playerInMenu("stagemenu1", {{"result102.data", "4"}});
  std::vector<std::string>& lines = player.platform().lines;
  EXPECT_EQ(lines.size(), 18U);
  EXPECT_THAT(lines, IsSupersetOf({"cannonball_2:4", "cannonball_10:0", "clearFlg2:1",
                                   "clearFlg3:1", "clearFlg4:0", "clearFlg10:0"}));
  lines.clear();
  player.tapOn("btn_map_key.png");
  // A single tap on a locked stage writes its line twice. The first key in the menu is on stage 4,
  // as the result of stage 2 opens stages 2 and 3.
  EXPECT_THAT(lines, ElementsAre("stage:04,clearFlg:0", "stage:04,clearFlg:0"));
}

}  // namespace
}  // namespace support
