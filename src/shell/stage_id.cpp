#include "shell/stage_id.h"

#include "shell/numbers.h"

namespace shell {
namespace {

constexpr int areaPlace = 100;  // an identifier holds the area in its hundreds, the stage below

}  // namespace

std::string twoDigitNumber(StageId id) { return toText(id).substr(1); }

std::string toText(StageId id) { return std::to_string(areaPlace * id.area + id.number); }

std::optional<StageId> parseStageId(std::string_view text) {
  const int value = parseWholeNumber(text).value_or(0);
  const StageId id{value / areaPlace, value % areaPlace};
  const bool exists =
      id.area >= 1 && id.area <= areaCount && id.number >= 1 && id.number <= stagesPerArea;
  if (!exists || toText(id) != text) return std::nullopt;
  return id;
}

}  // namespace shell
