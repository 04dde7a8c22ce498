// The two promises to the player: every stage opens intact, and every stage can be won.
#pragma once

#include <string>
#include <vector>

#include "support/stage_play.h"

namespace stage_tool {

using Faults = std::vector<std::string>;

// What breaks, topples or sinks in a minute when the stage that the player is in is left alone.
Faults settleFaults(const support::Player& player, stage::LevelLayout layout);

// What keeps the shots from being a fair win of the stage.
Faults replayFaults(const std::string& stageId, const support::Shots& shots);

}  // namespace stage_tool
