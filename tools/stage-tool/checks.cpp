/*
 * Holds a stage to its layout and to its recorded shots, and returns faults as text, with an empty
 * list for a pass. settleFaults steps an untouched stage frame by frame and pairs pieces with
 * placements by index. replayFaults plays the shots in a player of its own and looks for the win.
 */
#include "checks.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "shell/config.h"
#include "shell/numbers.h"
#include "support/recorded_shots.h"

namespace stage_tool {
namespace {

using namespace std::chrono_literals;
using support::Drawn;

constexpr auto timeAlone = 60s;

// A piece may drop onto its support and lean a little on an uneven one. More than that is a fall.
constexpr float mostTilt = 10;
constexpr float mostSideways = 10;
constexpr float mostDrop = 20;

// The first test that fits names the fault, so a piece that tilts while it sinks is said to sink.
std::optional<std::string> mishap(const Drawn& piece, const stage::PiecePlacement& placement) {
  if (hasSunk(piece)) return "sinks";
  if (std::abs(piece.rotation - placement.rotation) > mostTilt) return "topples";
  if (std::abs(piece.centre.x - placement.x) > mostSideways) return "slides away";
  // Signed, so only a drop counts: placed at y 200, a piece may reach 220 but not 221.
  if (piece.centre.y - placement.y > mostDrop) return "falls";
  return std::nullopt;
}

std::string describe(const Drawn& piece, const stage::PiecePlacement& placement,
                     const std::string& what, engine::Frames when) {
  return piece.name + " placed at " + support::toText({{placement.x, placement.y}}) + " " + what +
         " in frame " + std::to_string(when.count());
}

// The first of `before` that is not in `after`; the others have hardly moved in one frame.
std::size_t firstGone(const std::vector<Drawn>& before, const std::vector<Drawn>& after) {
  const auto isSame = [](const Drawn& a, const Drawn& b) {
    return a.name == b.name && length(a.centre - b.centre) < mostDrop;
  };
  // From A B C to A C, the second pair differs and the index is 1. If only the last piece is gone,
  // the walk ends with `after` and gives that piece. `after` must be the shorter list, or the
  // index may be past the end.
  return static_cast<std::size_t>(std::ranges::mismatch(before, after, isSame).in1 -
                                  before.begin());
}

bool isInContentArea(engine::Point point) {
  const engine::Size area = shell::config.contentSize;
  return point.x >= 0 && point.x <= area.width && point.y >= 0 && point.y <= area.height;
}

}  // namespace

Faults settleFaults(const support::Player& player, stage::LevelLayout layout) {
  std::vector<Drawn> before = piecesOf(player);
  if (before.size() != layout.size()) return {"not every placement is drawn"};

  for (engine::Frames frame{}; frame < timeAlone; ++frame) {
    player.wait(engine::Frames(1));
    const std::vector<Drawn> pieces = piecesOf(player);
    // This must come before the pairing below, since a missing piece shifts all that follow it.
    if (pieces.size() < before.size()) {
      const std::size_t gone = firstGone(before, pieces);
      return {describe(before[gone], layout[gone], "breaks", frame)};
    }

    Faults faults;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (const auto what = mishap(pieces[i], layout[i])) {
        faults.push_back(describe(pieces[i], layout[i], *what, frame));
      }
    }
    // Stops at the first frame with faults, so the list leaves out what they bring down later.
    if (!faults.empty()) return faults;
    before = pieces;
  }
  return player.sees("0") ? Faults() : Faults{"the score is not 0"};
}

Faults replayFaults(const std::string& stageId, const support::Shots& shots) {
  // all_of accepts an empty list, so this case needs its own answer.
  if (shots.empty()) return {"no shots are recorded"};
  if (!std::ranges::all_of(shots, isInContentArea)) return {"a shot is let go off the screen"};
  support::Player player = support::playerInStage(stageId);
  playShots(player, shots);
  if (hasWon(player)) return {};
  return {std::to_string(enemiesLeft(player)) + " enemies outlast " + support::toText(shots)};
}

}  // namespace stage_tool
