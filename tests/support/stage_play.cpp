/*
 * Plays a stage from the outside: it opens the scene, fires and taps, and reads the state from the
 * names of what is drawn. The pause button marks the time to aim, so playerAtCannon and playShots
 * wait for it first. Each shot then runs until that button or the restart button shows, and the
 * caller can fire again or look at the result.
 */
#include "support/stage_play.h"

#include <algorithm>

namespace support {
namespace {

constexpr float waterLine = 300;
constexpr auto timeToFall = 2s;

bool isAnyOf(const Drawn& drawn, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, drawn.name) != names.end();
}

void waitForAnyOf(const Player& player, std::initializer_list<std::string_view> names) {
  player.waitUntil([&] {
    return std::ranges::any_of(player.screen(),
                               [names](const Drawn& drawn) { return isAnyOf(drawn, names); });
  });
}

}  // namespace

Player playerInStage(const std::string& stageId, Files documents) {
  Player player(std::move(documents));
  player.open("stage" + stageId);
  return player;
}

Player playerAtCannon(const std::string& stageId, Files documents) {
  Player player = playerInStage(stageId, std::move(documents));
  player.waitFor("btn_pause.png");
  return player;
}

bool canAim(const Player& player) { return player.sees("btn_pause.png"); }
bool hasWon(const Player& player) { return player.sees("bg_win.png"); }
bool seesResult(const Player& player) { return player.sees("btn_restart.png"); }

int enemiesLeft(const Player& player) {
  return static_cast<int>(std::ranges::count_if(player.screen(), isEnemy));
}

std::vector<Drawn> piecesOf(const Player& player) {
  // They are drawn after the cannon and all that belongs to it, and before the ships.
  const Point camera{player.cameraX(), 0};
  std::vector<Drawn> pieces;
  for (const Drawn& drawn : player.screen()) {
    if (drawn.name == "bg_ship1.png") break;
    if (drawn.name == "pic_cannon.png") {
      // Anything gathered so far was drawn before the cannon, so it is no part of the layout.
      pieces.clear();
    } else if (!isAnyOf(drawn, {"", "blastglow.png", "pic_cannonball.png", "pic_poof.png",
                                "pic_enemypoof.png"})) {
      // Takes the camera's offset out of the copy: with cameraX() at -200, a piece drawn at x 100
      // lies at 300 in the world.
      pieces.emplace_back(drawn).centre = drawn.centre - camera;
    }
  }
  return pieces;
}

bool isEnemy(const Drawn& piece) {
  return piece.name.starts_with("pic_enemy") && piece.name != "pic_enemypoof.png";
}

// y grows downward, so a piece has sunk once its centre is at 300 or more.
bool hasSunk(const Drawn& piece) { return piece.centre.y >= waterLine; }

void playShot(Player& player, Point release) {
  player.fire(release);
  waitForAnyOf(player, {"TAP TO CONTINUE", "btn_pause.png", "btn_restart.png"});
  // The text need not appear: a shot can also lead straight to the next ball or the result.
  if (player.sees("TAP TO CONTINUE")) {
    player.wait(timeToFall);
    player.tap(emptySky);
    waitForAnyOf(player, {"btn_pause.png", "btn_restart.png"});
  }
  // The last enemy may have fallen on the way back to the cannon.
  if (canAim(player) && enemiesLeft(player) == 0) {
    player.tap(emptySky);
    player.waitFor("btn_restart.png");
  }
}

void playShots(Player& player, std::span<const Point> shots) {
  player.waitFor("btn_pause.png");
  for (const Point release : shots) {
    // When the round ends early, canAim is false and the shots that remain are passed over.
    if (canAim(player)) playShot(player, release);
  }
}

}  // namespace support
