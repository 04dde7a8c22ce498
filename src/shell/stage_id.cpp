#include "shell/stage_id.h"

#include "shell/numbers.h"

namespace shell {

std::string twoDigitNumber(StageId id) { return toText(id).substr(1); }

std::string toText(StageId id) { return std::to_string(100 * id.area + id.number); }

std::optional<StageId> parseStageId(std::string_view text) {
  const int value = parseWholeNumber(text).value_or(0);
  const StageId id{value / 100, value % 100};
  const bool exists =
      id.area >= 1 && id.area <= areaCount && id.number >= 1 && id.number <= stagesPerArea;
  if (!exists || toText(id) != text) return std::nullopt;
  return id;
}

}  // namespace shell
