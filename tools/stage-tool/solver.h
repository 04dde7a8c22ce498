// A beam search for shots that win a stage, played on the real stage scene.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "support/stage_play.h"

namespace stage_tool {

// Prefers shots that still win when one of them is let go a point off.
std::optional<support::Shots> solve(const std::string& stageId, std::ostream& progress);

}  // namespace stage_tool
