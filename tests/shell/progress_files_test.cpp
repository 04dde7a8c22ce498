#include "shell/progress_files.h"

#include <gmock/gmock.h>

#include "support/fake_platform.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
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
  EXPECT_EQ(files.readStoredText("locked"), std::nullopt);  // which holds no "0"
  EXPECT_EQ(files.readStoredText("empty"), "");
  EXPECT_THAT(platform.documents,
              ElementsAre(Pair("empty", ""), Pair("locked", "4"), Pair("missing", "0")));
  EXPECT_THAT(platform.savedWithoutAHold, IsEmpty());  // so no other copy saved it meanwhile
}

TEST(ProgressFiles, AMissingFileIsNotCreatedOverWhatAnotherCopyOfTheGameSavesMeanwhile) {
  support::FakePlatform platform;
  platform.savedByAnotherCopy = {{"stage101.data", "35150"}};
  ProgressFiles files(platform);
  EXPECT_EQ(files.readDataFile("stage101.data"), "35150");
  EXPECT_THAT(platform.documents, ElementsAre(Pair("stage101.data", "35150")));
}

TEST(ProgressFiles, AFailedWriteIsReportedAndRememberedUntilOneSucceeds) {
  support::FakePlatform platform;
  platform.documents = {{"best", "1"}};
  ProgressFiles files(platform);
  platform.diskIsFull = true;
  files.writeDataFile("best", "2");
  EXPECT_EQ(files.readDataFile("best"), "2");
  EXPECT_THAT(platform.errorLines, ElementsAre(HasSubstr("best")));

  platform.diskIsFull = false;
  files.writeDataFile("best", "3");
  EXPECT_EQ(files.readDataFile("best"), "3");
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
