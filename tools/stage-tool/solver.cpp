#include "solver.h"

#include <algorithm>
#include <set>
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
constexpr int gridRight = 141;
constexpr int gridTop = 175;
constexpr int gridBottom = 319;
constexpr int gridLeft = 3;

constexpr Point slips[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr std::size_t linesTriedForSlips = 24;

struct Effort {
  int gridPitch;
  std::size_t beamWidth;
  std::size_t releasePoints;
};

constexpr Effort efforts[] = {{3, 3, 150}, {1, 6, 400}, {1, 12, 1000}};

// A broken piece often bares an enemy, so it counts for a share of one.
constexpr float pieceWorth = 0.2F;

// Each enemy's picture, and the stretch of the deck on which it stands.
using Survivors = std::vector<std::pair<std::string, int>>;
constexpr float stretchWidth = 80;

struct Line {
  Shots shots;
  bool struck = false;  // the ball met something
  bool hopeless = false;
  Survivors survivors;
  std::size_t piecesLeft = 0;
  float leftAfterSlips = 0;  // enemies, on average, when one of the shots is let go a point off

  bool wins() const { return survivors.empty(); }
  // Lower is better.
  float rank() const {
    return static_cast<float>(survivors.size()) + leftAfterSlips +
           (wins() ? 0 : pieceWorth * static_cast<float>(piecesLeft));
  }
};

Line play(const std::string& stageId, const Shots& shots) {
  support::Player player = support::playerInStage(stageId);
  playShots(player, shots);
  const std::vector<Drawn> pieces = piecesOf(player);
  Line line{.shots = shots,
            .struck = player.heard("impact.mp3") > 0,
            .hopeless = seesResult(player) && !hasWon(player),
            .survivors = {},
            .piecesLeft = pieces.size()};
  for (const Drawn& piece : pieces) {
    if (!isEnemy(piece)) continue;
    line.survivors.emplace_back(piece.name, static_cast<int>(piece.centre.x / stretchWidth));
    if (hasSunk(piece)) line.hopeless = true;  // unbroken, it can never be destroyed
  }
  return line;
}

std::vector<Line> playAll(const std::string& stageId, const std::vector<Shots>& attempts) {
  return mapInParallel(attempts, [&stageId](const Shots& shots) { return play(stageId, shots); });
}

std::vector<Line> firstShots(const std::string& stageId, int gridPitch) {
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

void addEvenSample(std::vector<Point>& releases, const std::vector<Line>& openings,
                   std::size_t most) {
  const std::size_t count = std::min(most, openings.size());
  for (std::size_t i = 0; i < count; ++i) {
    releases.push_back(openings[i * openings.size() / count].shots.front());
  }
}

// The release points for later shots: half that break something as a first shot, half of any kind.
std::vector<Point> repertoire(const std::string& stageId, std::vector<Line> openings,
                              std::size_t count) {
  std::vector<Point> releases;
  addEvenSample(releases, openings, count / 2);
  const std::size_t allPieces = play(stageId, {}).piecesLeft;
  std::erase_if(openings, [allPieces](const Line& line) { return line.piecesLeft == allPieces; });
  addEvenSample(releases, openings, count / 2);
  return releases;
}

std::vector<Line> nextShots(const std::string& stageId, const std::vector<Line>& beam,
                            const std::vector<Point>& releases) {
  std::vector<Shots> attempts;
  for (const Line& line : beam) {
    for (const Point release : releases) attempts.emplace_back(line.shots).push_back(release);
  }
  return playAll(stageId, attempts);
}

Line withSlipsTried(const std::string& stageId, Line line) {
  std::size_t left = 0;
  for (std::size_t shot = 0; shot < line.shots.size(); ++shot) {
    for (const Point slip : slips) {
      Shots slipped = line.shots;
      slipped[shot] = slipped[shot] + slip;
      left += play(stageId, slipped).survivors.size();
    }
  }
  line.leftAfterSlips =
      static_cast<float>(left) / static_cast<float>(line.shots.size() * std::size(slips));
  return line;
}

// Lines that leave different enemies come before variations on one, or the beam would fill up with
// ways to pick off the easy enemies and never reach a well-hidden one.
void keepBest(std::vector<Line>& lines, std::size_t count) {
  std::ranges::stable_sort(lines, {}, &Line::rank);
  std::set<Survivors> seen;
  std::vector<Line> variations;
  std::vector<Line> kept;
  for (const Line& line : lines)
    (seen.insert(line.survivors).second ? kept : variations).push_back(line);
  kept.insert(kept.end(), variations.begin(), variations.end());
  lines = std::move(kept);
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
  progress << stageId << ": " << support::toText(line.shots) << " leaves " << line.survivors.size()
           << " (" << line.leftAfterSlips << " when a point off)\n"
           << std::flush;
}

// Goes on after a win, with more shots, until it has one that survives every slip.
std::optional<Line> search(const std::string& stageId, Effort effort, std::ostream& progress) {
  std::optional<Line> steadiest;
  std::vector<Line> lines = firstShots(stageId, effort.gridPitch);
  const std::vector<Point> releases = repertoire(stageId, lines, effort.releasePoints);
  for (std::size_t shot = 1; shot <= mostShots; ++shot) {
    for (const Line& win : bestOf(stageId, lines, true, 1)) {
      if (!steadiest || win.leftAfterSlips < steadiest->leftAfterSlips) steadiest = win;
    }
    if (shot == mostShots || (steadiest && steadiest->leftAfterSlips == 0)) break;

    const std::vector<Line> beam = bestOf(stageId, lines, false, effort.beamWidth);
    if (beam.empty()) break;
    report(progress, stageId, beam.front());
    lines = nextShots(stageId, beam, releases);
  }
  return steadiest;
}

}  // namespace

std::optional<Shots> solve(const std::string& stageId, std::ostream& progress) {
  for (const Effort effort : efforts) {
    if (const auto win = search(stageId, effort, progress)) {
      report(progress, stageId, *win);
      return win->shots;
    }
  }
  return std::nullopt;
}

}  // namespace stage_tool
