// Which of the forty stages: four areas of ten.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

inline constexpr int areaCount = 4;
inline constexpr int stagesPerArea = 10;

struct StageId {
  int area = 0;    // 1 to 4
  int number = 0;  // 1 to 10

  friend constexpr bool operator==(StageId, StageId) = default;
};

std::string twoDigitNumber(StageId id);  // "07"
std::string toText(StageId id);          // "307"
std::optional<StageId> parseStageId(std::string_view text);

}  // namespace shell
