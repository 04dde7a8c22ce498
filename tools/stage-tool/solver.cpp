#include "solver.h"

#include <algorithm>
#include <utility>

#include "parallel.h"
#include "support/recorded_shots.h"

namespace stage_tool {
namespace {

using support::Drawn;
using support::Point;
using support::Shots;

constexpr std::size_t mostShots = 5;

// A shot toward the target is let go left of the ball, and not far above it.
constexpr int gridPitch = 3;
constexpr int gridRight = 141;
constexpr int gridTop = 175;
constexpr int gridBottom = 319;
constexpr int gridLeft = 3;

constexpr Point slips[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr std::size_t linesTriedForSlips = 24;

struct Effort {
  std::size_t beamWidth;
  std::size_t releasePoints;
};

constexpr Effort efforts[] = {{3, 150}, {4, 400}, {12, 1000}};

struct Line {
  Shots shots;
  bool struck = false;  // the ball met something
  bool hopeless = false;
  int enemiesLeft = 0;
  std::size_t piecesLeft = 0;
  float leftAfterSlips = 0;  // enemies, on average, when one of the shots is let go a point off

  bool wins() const { return enemiesLeft == 0; }
  // Lower is better.
  auto rank() const {
    return std::pair(static_cast<float>(enemiesLeft) + leftAfterSlips, piecesLeft);
  }
};

Line play(const std::string& stageId, const Shots& shots) {
  support::Player player = support::playerInStage(stageId);
  playShots(player, shots);
  const std::vector<Drawn> pieces = piecesOf(player);
  // An enemy that sinks unbroken can never be destroyed.
  const bool enemySank = std::ranges::any_of(
      pieces, [](const Drawn& piece) { return isEnemy(piece) && hasSunk(piece); });
  return {.shots = shots,
          .struck = player.heard("impact.mp3") > 0,
          .hopeless = enemySank || (seesResult(player) && !hasWon(player)),
          .enemiesLeft = enemiesLeft(player),
          .piecesLeft = pieces.size()};
}

std::vector<Line> playAll(const std::string& stageId, const std::vector<Shots>& attempts) {
  return mapInParallel(attempts, [&stageId](const Shots& shots) { return play(stageId, shots); });
}

std::vector<Line> firstShots(const std::string& stageId) {
  std::vector<Shots> attempts;
  for (int y = gridTop; y <= gridBottom; y += gridPitch) {
    for (int x = gridLeft; x <= gridRight; x += gridPitch) {
      attempts.push_back({{static_cast<float>(x), static_cast<float>(y)}});
    }
  }
  std::vector<Line> lines = playAll(stageId, attempts);
  std::erase_if(lines, [](const Line& line) { return !line.struck; });
  return lines;
}

std::vector<Line> nextShots(const std::string& stageId, const std::vector<Line>& beam,
                            const std::vector<Line>& openings, std::size_t releasePoints) {
  const std::size_t count = std::min(releasePoints, openings.size());
  std::vector<Shots> attempts;
  for (const Line& line : beam) {
    for (std::size_t i = 0; i < count; ++i) {
      attempts.emplace_back(line.shots).push_back(openings[i * openings.size() / count].shots[0]);
    }
  }
  return playAll(stageId, attempts);
}

Line withSlipsTried(const std::string& stageId, Line line) {
  int left = 0;
  for (std::size_t shot = 0; shot < line.shots.size(); ++shot) {
    for (const Point slip : slips) {
      Shots slipped = line.shots;
      slipped[shot] = slipped[shot] + slip;
      left += play(stageId, slipped).enemiesLeft;
    }
  }
  line.leftAfterSlips =
      static_cast<float>(left) / static_cast<float>(line.shots.size() * std::size(slips));
  return line;
}

void keepBest(std::vector<Line>& lines, std::size_t count) {
  std::ranges::stable_sort(lines, {}, &Line::rank);
  lines.resize(std::min(count, lines.size()));
}

// The wins and the other lines are sifted apart, so that shaky wins cannot crowd out a steady
// start.
std::vector<Line> bestOf(const std::string& stageId, std::vector<Line> lines, bool wins,
                         std::size_t count) {
  std::erase_if(lines, [wins](const Line& line) { return line.hopeless || line.wins() != wins; });
  keepBest(lines, linesTriedForSlips);
  lines = mapInParallel(lines, [&](const Line& line) { return withSlipsTried(stageId, line); });
  keepBest(lines, count);
  return lines;
}

void report(std::ostream& progress, const std::string& stageId, const Line& line) {
  progress << stageId << ": " << support::toText(line.shots) << " leaves " << line.enemiesLeft
           << " (" << line.leftAfterSlips << " when a point off)\n"
           << std::flush;
}

// Goes on after a win, with more shots, until it has one that survives every slip.
std::optional<Line> search(const std::string& stageId, const std::vector<Line>& openings,
                           Effort effort, std::ostream& progress) {
  std::optional<Line> steadiest;
  std::vector<Line> lines = openings;
  for (std::size_t shot = 1; shot <= mostShots; ++shot) {
    for (const Line& win : bestOf(stageId, lines, true, 1)) {
      if (!steadiest || win.leftAfterSlips < steadiest->leftAfterSlips) steadiest = win;
    }
    if (shot == mostShots || (steadiest && steadiest->leftAfterSlips == 0)) break;

    const std::vector<Line> beam = bestOf(stageId, lines, false, effort.beamWidth);
    if (beam.empty()) break;
    report(progress, stageId, beam.front());
    lines = nextShots(stageId, beam, openings, effort.releasePoints);
  }
  return steadiest;
}

}  // namespace

std::optional<Shots> solve(const std::string& stageId, std::ostream& progress) {
  const std::vector<Line> openings = firstShots(stageId);
  for (const Effort effort : efforts) {
    if (const auto win = search(stageId, openings, effort, progress)) {
      report(progress, stageId, *win);
      return win->shots;
    }
  }
  return std::nullopt;
}

}  // namespace stage_tool
