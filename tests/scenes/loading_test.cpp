/*
 * Plays the game's first seconds and the scenes that load a stage, checking at set times what is
 * drawn and which scene has opened. The loaders go by the text in stage_no.data.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace support {
namespace {

TEST(Logo, FadesInAndOutAndLeadsToTheTitleAfterThreeSeconds) {
  const Player player;
  EXPECT_TRUE(player.platform().statusBarHidden);
  EXPECT_FALSE(player.sees("tov_logo.png"));
  player.wait(1500ms);
  EXPECT_EQ(player.find("tov_logo.png").value().alpha, 1);
  player.wait(1400ms);
  EXPECT_LT(player.find("tov_logo.png").value().alpha, 0.1F);
  player.wait(100ms);
  EXPECT_EQ(player.screen().front().name, "bg_title.jpg");
  EXPECT_EQ(player.screen().back().name, "pc_tovrin.png");
}

TEST(Loading, ShowsItsPictureForTwoSecondsThenOpensTheStageThatWasAskedFor) {
  for (const auto& [loader, picture] : {std::pair{"loadstage", "bg_loading.jpg"},
                                        {"loadstage2", "bg_loading2.jpg"},
                                        {"loadstage3", "bg_loading3.jpg"}}) {
    const Player player(Files{{"stage_no.data", "307"}});
    player.open(loader);
    // The file changes only once the loader is open, yet stage 3-7 opens in the end: the number
    // has been read by then, and 101 comes too late.
    player.platform().documents["stage_no.data"] = "101";
    player.wait(1950ms);
    EXPECT_TRUE(player.sees(picture, {240, 160}));
    player.wait(1ms);
    EXPECT_TRUE(player.sees("STAGE3-7"));
    EXPECT_FALSE(player.sees(picture));
  }
}

TEST(Loading, ATextThatNamesNoStageLeadsToTheAreaMenu) {
  // The whole text must be a stage's number: 0101 and 101 with a line end contain one and still
  // lead to the menu.
  for (const char* text : {"0", "", "111", "501", "0101", "101\n", "menu1", "../101"}) {
    const Player player(Files{{"stage_no.data", text}});
    player.open("loadstage");
    player.wait(2s);
    EXPECT_EQ(player.scene(), "areaselectmenu") << text;
  }
}

}  // namespace
}  // namespace support
