// The kinds of things that stand on a target ship. The piece catalogue says what each one is.
#pragma once

namespace stage {

enum class PieceKind {
  uprightPlank = 1,
  lyingPlank = 2,
  thinUprightPlank = 3,
  thinLyingPlank = 4,
  longPlank = 5,

  thinUprightRod = 11,
  thinLyingRod = 12,
  longUprightRod = 13,
  lyingRod = 14,
  longLyingRod = 15,

  crate = 21,
  secondCrate = 22,
  barrel = 23,
  secondBarrel = 24,
  smallPot = 25,
  largePot = 26,
  treasure = 27,
  bird = 28,
  mast = 29,
  ladder = 30,
  lamp = 31,
  stoneBox = 32,
  rock = 33,
  roundRock = 34,

  smallStone = 51,
  secondSmallStone = 52,
  squareStone = 53,
  smallUprightStone = 54,
  tallStone = 55,

  enemy1 = 91,
  enemy2 = 92,
  enemy3 = 93,
};

constexpr bool isEnemy(PieceKind kind) {
  return kind >= PieceKind::enemy1 && kind <= PieceKind::enemy3;
}

}  // namespace stage
