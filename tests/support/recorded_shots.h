// For each stage, shots that win it. `stage-tool solve` finds them.
#pragma once

#include <map>
#include <string>

#include "support/stage_play.h"

namespace support {

using RecordedShots = std::map<std::string, Shots>;  // by stage identifier

RecordedShots readRecordedShots();
bool writeRecordedShots(const RecordedShots& recorded);

// "96,250 90,262"
std::string toText(const Shots& shots);

}  // namespace support
