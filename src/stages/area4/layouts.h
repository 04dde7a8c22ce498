// What stands on the target ship in each stage of area 4.
// The first enemy2 of every stage is the one on the observation deck.
#pragma once

#include "scenes/stage/stage_definition.h"

namespace stages::area4 {

using enum stage::PieceKind;
using stage::PiecePlacement;

// clang-format off

// One tower with a crate inside it and an enemy on top.
inline constexpr PiecePlacement stage401[] = {
    {uprightPlank, 830, 220}, {uprightPlank, 890, 220}, {lyingPlank, 860, 170},  // the tower
    {crate, 860, 250},
    {enemy1, 650, 250}, {enemy2, 735, 70}, {enemy3, 860, 145},
};

// A metal tower with a crate inside it and an enemy on a crate on top.
inline constexpr PiecePlacement stage402[] = {
    {thinUprightRod, 830, 220}, {thinUprightRod, 890, 220}, {thinLyingRod, 860, 170},  // the tower
    {crate, 860, 220}, {crate, 860, 150},  // inside, on top
    {squareStone, 630, 220},
    {enemy1, 680, 250}, {enemy2, 735, 60}, {enemy3, 860, 130},
};

// Two piles of crates with an enemy on the far one, and a barrel on a stone in front.
inline constexpr PiecePlacement stage403[] = {
    {crate, 800, 230}, {crate, 830, 230}, {crate, 815, 200},  // the left pile
    {secondCrate, 900, 230}, {secondCrate, 930, 230}, {secondCrate, 915, 200},  // the right pile
    {barrel, 630, 150}, {tallStone, 630, 210},
    {enemy1, 700, 250}, {enemy2, 735, 60}, {enemy3, 915, 170},
};

// A bridge on two columns of crates with an enemy under it, and a lamp on a stone in front.
inline constexpr PiecePlacement stage404[] = {
    {longPlank, 890, 180},  // the bridge
    {crate, 840, 230}, {crate, 840, 200},  // the left column
    {secondCrate, 940, 230}, {secondCrate, 940, 200},  // the right column
    {smallPot, 890, 160},  // on the bridge
    {lamp, 630, 150}, {tallStone, 630, 210},
    {enemy1, 700, 250}, {enemy2, 735, 60}, {enemy3, 890, 250},
};

// A tower raised on two crates, with an enemy under it.
inline constexpr PiecePlacement stage405[] = {
    {uprightPlank, 860, 180}, {uprightPlank, 920, 180}, {lyingPlank, 890, 140},  // the tower
    {secondCrate, 850, 230}, {secondCrate, 930, 230},  // its feet
    {smallPot, 880, 120}, {bird, 880, 120},  // on the tower, both at one point
    {enemy1, 650, 250}, {enemy2, 735, 60}, {enemy3, 890, 250},
};

// A rock in front; behind the post, a pile of barrels and two enemies on stone boxes.
inline constexpr PiecePlacement stage406[] = {
    {barrel, 790, 230}, {barrel, 820, 230}, {barrel, 805, 200},  // the pile
    {stoneBox, 880, 230}, {stoneBox, 880, 200},  // the column
    {stoneBox, 940, 230},
    {rock, 650, 230},
    {enemy1, 700, 250}, {enemy1, 880, 170},  // behind the rock, on the column
    {enemy2, 735, 60}, {enemy3, 940, 200},
};

// A bridge on two columns of stone boxes, with one enemy under it and one at its far end.
inline constexpr PiecePlacement stage407[] = {
    {longPlank, 830, 150},  // the bridge
    {barrel, 800, 125}, {secondBarrel, 850, 125},  // on the bridge
    {bird, 800, 95},  // on the left barrel
    {mast, 960, 160},
    {stoneBox, 770, 230}, {stoneBox, 770, 200}, {stoneBox, 770, 170},  // the left column
    {stoneBox, 900, 230}, {stoneBox, 900, 200}, {stoneBox, 900, 170},  // the right column
    {enemy1, 650, 250}, {enemy1, 910, 140},  // in front of the post, on the right column
    {enemy2, 675, 60}, {enemy3, 835, 250},
};

// A tall gate over a pile of barrels, with two more barrels behind it.
inline constexpr PiecePlacement stage408[] = {
    {longPlank, 795, 105}, {longUprightRod, 735, 180}, {longUprightRod, 855, 180},  // the gate
    {barrel, 765, 230}, {barrel, 795, 230}, {barrel, 825, 230},  // the pile's lower row
    {barrel, 780, 200}, {barrel, 810, 200},  // its upper row
    {secondBarrel, 880, 230}, {secondBarrel, 910, 230},
    {mast, 960, 160},
    {enemy1, 795, 170},  // on the pile
    {enemy2, 675, 60}, {enemy2, 795, 85},  // on the observation deck, on the gate
    {enemy3, 895, 200},  // on the two barrels
};

// A narrow tower on a bridge, which rests on two columns of stone boxes.
inline constexpr PiecePlacement stage409[] = {
    {uprightPlank, 810, 120}, {uprightPlank, 840, 120}, {lyingPlank, 825, 80},  // the tower
    {longPlank, 820, 145},  // the bridge
    {smallPot, 770, 125}, {largePot, 870, 125},  // on its ends
    {mast, 960, 160},
    {stoneBox, 770, 230}, {stoneBox, 770, 200}, {stoneBox, 770, 170},  // the left column
    {stoneBox, 870, 230}, {stoneBox, 870, 200}, {stoneBox, 870, 170},  // the right column
    {enemy1, 820, 250},  // under the bridge
    {enemy2, 675, 60}, {enemy2, 825, 50},  // on the observation deck, on the tower
    {enemy3, 910, 250},  // behind the right column
};

// A seesaw with a barrel over an enemy at each end, and a third enemy walled in by the mast.
inline constexpr PiecePlacement stage410[] = {
    {longPlank, 760, 165},  // the seesaw
    {barrel, 710, 140}, {barrel, 800, 140},  // on its ends
    {bird, 850, 135},  // on the stone box
    {mast, 950, 160},
    {stoneBox, 850, 165},  // on the wall
    {tallStone, 760, 210}, {tallStone, 850, 210},  // the seesaw's pivot, the wall
    {enemy1, 710, 250}, {enemy1, 800, 250},  // under the seesaw
    {enemy2, 675, 60}, {enemy3, 890, 250},
};

// clang-format on

}  // namespace stages::area4
