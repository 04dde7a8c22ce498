// Playing a stage by looking at it. The same shots always take the same frames, so they give the
// same game in the tests and in the stage tool.
#pragma once

#include <span>

#include "scenes/stage/stage_definition.h"
#include "support/player.h"

namespace support {

// The points at which each aim is let go.
using Shots = std::vector<Point>;

inline constexpr Point emptySky{240, 80};

Player playerInStage(const std::string& stageId, Files documents = {});
// In the stage, at the moment when the first ball is on the cannon.
Player playerAtCannon(const std::string& stageId, Files documents = {});

bool canAim(const Player& player);
bool hasWon(const Player& player);
bool seesResult(const Player& player);
int enemiesLeft(const Player& player);

// What is left of a layout, in the order of creation, with centres in world coordinates.
std::vector<Drawn> piecesOf(const Player& player);
bool isEnemy(const Drawn& piece);
bool hasSunk(const Drawn& piece);

// Fires, lets things fall, and goes on to the next ball or the result panel.
void playShot(Player& player, Point release);
// Waits for the first ball, and plays the shots until they or the round are over.
void playShots(Player& player, std::span<const Point> shots);

}  // namespace support
