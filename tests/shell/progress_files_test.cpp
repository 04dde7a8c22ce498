#include "shell/progress_files.h"

#include <gmock/gmock.h>

#include "support/fake_platform.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(ProgressFiles, AMissingFileIsCreatedButAnUnreadableOneIsLeftAlone) {
  support::FakePlatform platform;
  platform.documents = {{"empty", ""}, {"locked", "4"}};
  platform.unreadable = {"locked"};
  ProgressFiles files(platform);
  EXPECT_EQ(files.readDataFile("empty"), "");
  EXPECT_EQ(files.readDataFile("locked"), "0");
  EXPECT_EQ(files.readDataFile("missing"), "0");
  // One that cannot be read holds no "0", and one that holds no number counts as 0.
  EXPECT_EQ(files.saveBests({{"locked", 0}, {"empty", 0}}),
            (StoredBests{{"empty", 0}, {"locked", std::nullopt}}));
  EXPECT_THAT(platform.documents,
              ElementsAre(Pair("empty", ""), Pair("locked", "4"), Pair("missing", "0")));
  EXPECT_THAT(platform.savedWithoutAHold, IsEmpty());  // so no other copy saved it meanwhile
  EXPECT_THAT(platform.errorLines, IsEmpty());         // for no best was left unsaved
}

TEST(ProgressFiles, AMissingFileIsNotCreatedOverWhatAnotherCopyOfTheGameSavesMeanwhile) {
  support::FakePlatform platform;
  platform.savedByAnotherCopy = {{"stage101.data", "35150"}};
  ProgressFiles files(platform);
  EXPECT_EQ(files.readDataFile("stage101.data"), "35150");
  EXPECT_THAT(platform.documents, ElementsAre(Pair("stage101.data", "35150")));
}

// Nothing but a best is kept for later: the stage to open is noted apart, and a file created
// holding "0" holds no best. A best kept counts until a better one is saved, as by another copy
// of the game. Each failure says where and why, but the files that the menus create say it once
// for all, and a best that fails again is not reported again.
TEST(ProgressFiles, AFailedWriteIsReportedAndOnlyABestIsKeptUntilItIsSaved) {
  support::FakePlatform platform;
  platform.documents = {{"best", "1"}, {"raised", "1"}};
  ProgressFiles files(platform);
  platform.diskIsFull = true;
  files.writeDataFile("text", "9");
  EXPECT_EQ(files.readDataFile("missing"), "0");
  EXPECT_EQ(files.saveBests({{"best", 2}, {"raised", 2}}),
            (StoredBests{{"best", 1}, {"raised", 1}}));
  EXPECT_EQ(files.saveBests({{"best", 3}}), (StoredBests{{"best", 1}}));
  platform.documents["raised"] = "3";
  EXPECT_EQ(files.readDataFile("best"), "3");
  EXPECT_EQ(files.readDataFile("raised"), "3");
  EXPECT_EQ(files.readDataFile("text"), "0");
  const auto cannotSave = [](const std::string& file) {
    return "cannot save /home/player/saves/" + file + ": No space left on device";
  };
  EXPECT_THAT(platform.errorLines,
              ElementsAre(cannotSave("text"),
                          "cannot save files in /home/player/saves: No space left on device",
                          cannotSave("best"), cannotSave("raised"), cannotSave("best")));

  platform.diskIsFull = false;
  EXPECT_EQ(files.saveBests({}), StoredBests{});
  EXPECT_THAT(platform.documents, ElementsAre(Pair("best", "3"), Pair("raised", "3")));
  EXPECT_EQ(files.unsavedBest("best"), std::nullopt);
  EXPECT_EQ(files.unsavedBest("raised"), std::nullopt);
}

TEST(ProgressFiles, ANumberSavedByHandIsTheNumberWithoutTheBlanksAroundIt) {
  for (const auto& [text, number] :
       {std::pair{"50000", 50000}, {"50000\n", 50000}, {" \t7 \r\n", 7}, {"3\n\n", 3}}) {
    EXPECT_EQ(storedNumber(text), number) << text;
  }
  for (const char* text : {"", " ", "\n", "4 2", "+4", "-4", "4.0", "4\n2"}) {
    EXPECT_EQ(storedNumber(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace shell
