// For whoever changes a layout or the physics: lists, settles, replays and solves the stages.

#include <algorithm>
#include <iostream>

#include "checks.h"
#include "parallel.h"
#include "scene_table.h"
#include "shell/numbers.h"
#include "solver.h"
#include "support/recorded_shots.h"

namespace stage_tool {
namespace {

using stage::StageDefinition;

// Differs from EXIT_FAILURE, which tells that a stage failed or that the shots could not be
// written.
constexpr int usageStatus = 2;

int usage() {
  std::cerr << "usage: stage-tool layouts | settle | replay | solve [stageId...]\n";
  return usageStatus;
}

int printLayouts() {
  for (const StageDefinition& definition : allStages()) {
    for (const stage::PiecePlacement& placement : definition.levelLayout) {
      // One line for each placement, split by tabs: stage, kind as a number, x, y and rotation.
      std::cout << toText(definition.stageId) << '\t' << static_cast<int>(placement.kind);
      for (const float value : {placement.x, placement.y, placement.rotation}) {
        std::cout << '\t' << shell::formatDecimal(value);
      }
      std::cout << '\n';
    }
  }
  return EXIT_SUCCESS;
}

int checkAll(std::string_view verdict, const std::function<Faults(const StageDefinition&)>& check) {
  const std::vector<StageDefinition> stages = allStages();
  // The check runs on several threads at once, so it must not change anything shared. Printing
  // waits until all are done, which keeps the lines in stage order.
  const std::vector<Faults> faults = mapInParallel(stages, check);
  std::size_t passed = 0;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    if (faults[i].empty()) ++passed;
    for (const std::string& fault : faults[i]) {
      std::cout << toText(stages[i].stageId) << ": " << fault << '\n';
    }
  }
  // With 2 faulty stages out of 30, this prints "28/30" and the verdict, and the status is a
  // failure.
  std::cout << passed << '/' << stages.size() << ' ' << verdict << '\n';
  return passed == stages.size() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int settle() {
  return checkAll("intact", [](const StageDefinition& definition) {
    return settleFaults(support::playerInStage(toText(definition.stageId)), definition.levelLayout);
  });
}

int replay() {
  // Read once, before the threads start. They share it by reference and only look things up;
  // operator[] would insert missing stages.
  const support::RecordedShots recorded = support::readRecordedShots();
  return checkAll("won", [&recorded](const StageDefinition& definition) {
    const std::string stageId = toText(definition.stageId);
    // A stage without a record gets an empty list, which replayFaults reports as a fault.
    return replayFaults(stageId,
                        recorded.contains(stageId) ? recorded.at(stageId) : support::Shots());
  });
}

int solveAndRecord(std::vector<std::string> stageIds) {
  const auto isStage = [](const std::string& id) { return shell::parseStageId(id).has_value(); };
  // Every identifier is checked before the first search, so a typing error costs no solving time.
  // An empty list passes and stands for all stages.
  if (!std::ranges::all_of(stageIds, isStage)) return usage();
  if (stageIds.empty()) {
    for (const StageDefinition& each : allStages()) stageIds.push_back(toText(each.stageId));
  }

  int status = EXIT_SUCCESS;
  support::RecordedShots recorded = support::readRecordedShots();
  for (const std::string& stageId : stageIds) {
    const auto shots = solve(stageId, std::cout);
    if (!shots) {
      std::cout << stageId << ": found no win\n";
      // An earlier record of this stage stays as it was, and the search goes on with the next one.
      status = EXIT_FAILURE;
      continue;
    }
    recorded[stageId] = *shots;
    // Written after each solved stage, so a later stop loses none of the earlier finds. The map
    // began with all that was recorded, so other stages keep their shots.
    if (!support::writeRecordedShots(recorded)) {
      std::cerr << "stage-tool: cannot write the recorded shots\n";
      return EXIT_FAILURE;
    }
  }
  return status;
}

int run(const std::string& command, const std::vector<std::string>& arguments) {
  // Only this command takes arguments, so it has to come before the test that rejects them.
  if (command == "solve") return solveAndRecord(arguments);
  if (!arguments.empty()) return usage();
  if (command == "layouts") return printLayouts();
  if (command == "settle") return settle();
  if (command == "replay") return replay();
  return usage();
}

}  // namespace
}  // namespace stage_tool

int main(int argc, char** argv) {
  // Without a command, argv + 2 would lie beyond argv + argc, and the range below would be
  // invalid.
  if (argc < 2) return stage_tool::usage();
  return stage_tool::run(argv[1], {argv + 2, argv + argc});
}
