/*
 * Holds the stage definitions to fixed rules of count, order and bounds, then gives the stage
 * tool's checks bad layouts and a losing shot to see that they complain.
 */
#include <gmock/gmock.h>

#include "scenes/stage_fixture.h"
#include "stage-tool/checks.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Layouts, KeepTheRulesOfTheirAreas) {
  std::vector<std::size_t> placementsByArea(4);
  for (const stage::StageDefinition& definition : allStages()) {
    SCOPED_TRACE(toText(definition.stageId));
    const auto [area, number] = definition.stageId;
    // Areas count from 1 and the vector from 0; at() throws for an area outside 1 to 4.
    placementsByArea.at(static_cast<std::size_t>(area - 1)) += definition.levelLayout.size();
    // Areas 1 to 3 have 3, 4 and 5 enemies. In area 4 the division drops the remainder, so stage 5
    // has 3 and stage 6 has 4.
    EXPECT_EQ(definition.enemyCount(), area < 4 ? 2 + area : 3 + number / 6);
    EXPECT_TRUE(std::ranges::is_sorted(definition.levelLayout, {}, &PiecePlacement::kind));
    for (const auto& [kind, x, y, rotation] : definition.levelLayout) {
      EXPECT_TRUE(x >= 620 && x <= 965 && y >= 40 && y <= 250) << x << ", " << y;
    }
  }
  EXPECT_THAT(placementsByArea, ElementsAre(119, 128, 209, 118));
}

TEST(StageChecks, NoticeWhatTheyAreThereFor) {
  const struct {
    PiecePlacement placement;
    const char* fault;
  } cases[] = {
      {{enemy2, 800, 218}, "pic_enemy12.png placed at 800,218 breaks"},
      {{longPlank, 800, 190, 45}, "topples"},
      {{rock, 500, 230}, "falls"},
  };
  for (const auto& [placement, fault] : cases) {
    const PiecePlacement layout[] = {placement, enemyAside};
    // ElementsAre with one matcher also demands that nothing else is reported.
    EXPECT_THAT(stage_tool::settleFaults(playerIn(layout), layout), ElementsAre(HasSubstr(fault)));
  }
  EXPECT_THAT(stage_tool::replayFaults("101", {intoTheWater}), ElementsAre(HasSubstr("3 enemies")));
}

}  // namespace
}  // namespace support
