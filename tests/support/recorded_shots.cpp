/*
 * Keeps the winning shots in a text file, one stage a line: its id, then a point for each shot, as
 * in "101 51,210 40,220". A file that cannot be opened reads as no shots at all.
 */
#include "support/recorded_shots.h"

#include <fstream>
#include <sstream>

#include "shell/numbers.h"

namespace support {

RecordedShots readRecordedShots() {
  RecordedShots recorded;
  std::ifstream file(RECORDED_SHOTS_FILE);
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    std::string stageId;
    // Skips blank lines and comments, among them the heading that writeRecordedShots puts first.
    if (!(fields >> stageId) || stageId.starts_with('#')) continue;
    Point release;
    char comma = 0;
    while (fields >> release.x >> comma >> release.y) recorded[stageId].push_back(release);
  }
  return recorded;
}

bool writeRecordedShots(const RecordedShots& recorded) {
  std::ofstream file(RECORDED_SHOTS_FILE);
  file << "# Where to let go of each shot to win each stage. Written by `stage-tool solve`.\n";
  for (const auto& [stageId, shots] : recorded) file << stageId << ' ' << toText(shots) << '\n';
  // Flushed first, so that an error in writing out the buffer shows in the result.
  return file.flush().good();
}

std::string toText(const Shots& shots) {
  std::string text;
  for (const Point release : shots) {
    if (!text.empty()) text += ' ';
    text += shell::formatDecimal(release.x) + ',' + shell::formatDecimal(release.y);
  }
  return text;
}

}  // namespace support
