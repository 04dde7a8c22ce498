/*
 * Derives a stage's label, enemy count and ways out from its identifier and layout. The last stage
 * of an area has no successor: nextStageId then gives the same stage back, and nextScene leaves
 * for the area menu instead of a loader.
 */
#include "scenes/stage/stage_definition.h"

#include <algorithm>

#include "shell/scene_names.h"

namespace stage {
namespace {

bool isLastOfArea(shell::StageId id) { return id.number == shell::stagesPerArea; }

}  // namespace

std::string StageDefinition::stageLabel() const {
  return "STAGE" + std::to_string(stageId.area) + "-" + std::to_string(stageId.number);
}

shell::StageId StageDefinition::nextStageId() const {
  return isLastOfArea(stageId) ? stageId : shell::StageId{stageId.area, stageId.number + 1};
}

std::string StageDefinition::nextLoader() const {
  // The parity is that of the current stage, not of the next: from stage 3 both Restart and Next
  // go through the odd loader, from stage 4 through the even one.
  return stageId.number % 2 == 1 ? shell::scene_names::oddStageLoader
                                 : shell::scene_names::evenStageLoader;
}

std::string StageDefinition::nextScene() const {
  return isLastOfArea(stageId) ? shell::scene_names::areaSelectMenu : nextLoader();
}

std::string StageDefinition::returnScene() const {
  return shell::scene_names::stageMenu(stageId.area);
}

int StageDefinition::enemyCount() const {
  return static_cast<int>(std::ranges::count_if(levelLayout, isEnemy, &PiecePlacement::kind));
}

}  // namespace stage
