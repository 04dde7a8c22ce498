/*
 * Plays the game through its screen, finding buttons by picture and repeating recorded shots, then
 * compares the saved files and error lines. The first test wins the stages in order, and each win
 * opens the way to the next. The second plays two stages while nothing can be saved, and expects
 * play to go on with each failure reported.
 */
#include <gmock/gmock.h>

#include "support/recorded_shots.h"

namespace support {
namespace {

void waitAndTap(Player& player, const std::string& picture) {
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_TRUE(player.waitFor(picture)) << picture << " in " << player.scene();
  player.wait(1s);
  player.tapOn(picture);
}

void enterArea(Player& player, int area) {
  player.wait(1s);
  for (int later = 2; later <= shell::areaCount; ++later) {
    // On the way into area 2, the key of area 2 must be gone while those of later areas are still
    // there.
    EXPECT_EQ(player.sees("btn_map_key" + std::to_string(later) + ".png"), later > area);
  }
  // Area 4 needs the map dragged 200 to the left before its button is tapped.
  if (area == 4) player.drag({400, 230}, {200, 230});
  waitAndTap(player, "btn_level" + std::to_string(area) + ".png");
}

void enterStage(Player& player, int number) {
  player.wait(1s);
  // Stages up to this one are open and the rest show a key, so the last stage of an area leaves
  // none.
  EXPECT_EQ(std::ssize(player.findAll("btn_map_key.png")), shell::stagesPerArea - number);
  waitAndTap(player, "btn_stagemenu" + std::to_string(number) + ".png");
}

// The score that the result panel shows, without its commas.
std::string finalScore(const Player& player) {
  player.wait(1s);
  // Taken by copy, because the commas are erased from the name: "Score: 12,300" gives "12300".
  for (Drawn drawn : player.screen()) {
    std::erase(drawn.name, ',');
    if (drawn.name.starts_with("Score: ")) return drawn.name.substr(drawn.name.find(' ') + 1);
  }
  return "";
}

TEST(WholeGame, IsWonFromTheLogoWithTouchesAloneAndKept) {
  const RecordedShots recorded = readRecordedShots();
  Files expected{{"stage_no.data", "410"}};
  Player player;
  waitAndTap(player, "btn_play.png");

  for (const stage::StageDefinition& definition : allStages()) {
    const auto [area, number] = definition.stageId;
    const std::string id = toText(definition.stageId);
    SCOPED_TRACE(id);
    // Relies on allStages() giving an area's stage 1 before its others, as the area is entered
    // only there.
    if (number == 1) enterArea(player, area);
    enterStage(player, number);
    ASSERT_TRUE(player.waitFor("STAGE" + std::to_string(area) + "-" + std::to_string(number)));

    // A copy taken once the stage has opened, so that a picture added during the shots stands out.
    const auto loaded = player.platform().pictures;
    playShots(player, recorded.at(id));
    ASSERT_TRUE(hasWon(player));
    for (const std::string& picture : player.platform().pictures) {
      EXPECT_TRUE(loaded.contains(picture)) << picture << " was loaded during play";
    }
    // The file holds one more than the lit icons: two lit give "3". Icons and score are read
    // before the tap below leaves the result.
    expected["result" + id + ".data"] = std::to_string(player.litShotIcons() + 1);
    expected["stage" + id + ".data"] = finalScore(player);
    player.tapOn(number == shell::stagesPerArea ? "btn_nextlevel.png" : "btn_menu.png");
  }
  // Compares the whole set, so a file that is missing or not expected fails too.
  EXPECT_EQ(player.platform().documents, expected);
  EXPECT_THAT(player.platform().errorLines, testing::IsEmpty());
}

// It says so in a few lines: one for the files that the menus create, and one for each file that
// the player saves.
TEST(WholeGame, GoesOnFromStageToStageOnADiskThatTakesNothing) {
  Player player(Files{{"stage_no.data", "305"}});
  player.platform().diskIsFull = true;
  const auto cannotSave = [](const std::string& file) {
    return "cannot save /home/player/saves/" + file + ": No space left on device";
  };
  std::vector<std::string> reports = {
      "cannot save files in /home/player/saves: No space left on device",
      cannotSave("stage_no.data"), cannotSave("stage101.data"), cannotSave("result101.data")};
  for (const char* button : {"btn_play.png", "btn_level1.png", "btn_stagemenu1.png"}) {
    waitAndTap(player, button);
  }
  playShots(player, readRecordedShots().at("101"));
  EXPECT_EQ(player.platform().errorLines, reports);
  // Leads straight into stage 1-2, so the shots of "102" follow with no menu between.
  waitAndTap(player, "btn_nextlevel.png");
  playShots(player, readRecordedShots().at("102"));
  waitAndTap(player, "btn_menu.png");
  EXPECT_TRUE(player.waitFor("btn_stagemenu3.png"));
  // The second win adds its three files only; the line about the folder is not repeated.
  for (const char* file : {"stage_no.data", "stage102.data", "result102.data"}) {
    reports.push_back(cannotSave(file));
  }
  EXPECT_EQ(player.platform().errorLines, reports);
  EXPECT_EQ(player.platform().documents, (Files{{"stage_no.data", "305"}}));
}

}  // namespace
}  // namespace support
