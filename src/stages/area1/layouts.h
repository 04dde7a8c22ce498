// What stands on the target ship in each stage of area 1.
#pragma once

#include "scenes/stage/stage_definition.h"

namespace stages::area1 {

using enum stage::PieceKind;
using stage::PiecePlacement;

// clang-format off

// One tower with a crate inside it.
inline constexpr PiecePlacement stage101[] = {
    {uprightPlank, 800, 220}, {uprightPlank, 860, 220}, {lyingPlank, 830, 170},  // the tower
    {crate, 830, 250},
    {enemy1, 730, 250}, {enemy2, 830, 160}, {enemy3, 930, 250},
};

// Two bays with a crate in each and an enemy on each roof.
inline constexpr PiecePlacement stage102[] = {
    {uprightPlank, 765, 220}, {uprightPlank, 900, 220},  // the end posts
    {lyingPlank, 795, 160}, {lyingPlank, 870, 160},  // the roofs
    {thinUprightPlank, 830, 220}, {thinUprightPlank, 835, 220},  // the middle pair
    {crate, 795, 220}, {crate, 870, 220},
    {enemy1, 720, 250},  // on the deck
    {enemy2, 795, 160}, {enemy3, 870, 160},  // in the roofs, until lifted onto them
};

// One tower with a crate inside it and another on top.
inline constexpr PiecePlacement stage103[] = {
    {uprightPlank, 800, 220}, {uprightPlank, 860, 220}, {lyingPlank, 830, 170},  // the tower
    {crate, 830, 150}, {crate, 830, 220},  // on top, inside
    {enemy1, 730, 250}, {enemy2, 830, 130}, {enemy3, 930, 250},
};

// Three bays: crates in the outer two, enemies on and in the middle one.
inline constexpr PiecePlacement stage104[] = {
    {uprightPlank, 740, 220}, {uprightPlank, 950, 220},  // the end posts
    {lyingPlank, 770, 160}, {lyingPlank, 845, 160}, {lyingPlank, 920, 160},  // the roofs
    {thinUprightPlank, 805, 220}, {thinUprightPlank, 810, 220},  // the left pair
    {thinUprightPlank, 880, 220}, {thinUprightPlank, 885, 220},  // the right pair
    {crate, 770, 220}, {secondCrate, 920, 220},
    {enemy1, 695, 250}, {enemy2, 845, 160}, {enemy3, 845, 250},
};

// Two bays with an enemy in each, and a bird on a crate over the middle.
inline constexpr PiecePlacement stage105[] = {
    {uprightPlank, 765, 220}, {uprightPlank, 900, 220},  // the end posts
    {lyingPlank, 795, 160}, {lyingPlank, 870, 160},  // the roofs
    {thinUprightPlank, 830, 220}, {thinUprightPlank, 835, 220},  // the middle pair
    {secondCrate, 832, 140},  // across both roofs
    {barrel, 935, 220},  // right of the bays
    {bird, 832, 130},
    {enemy1, 720, 250}, {enemy2, 870, 250}, {enemy3, 795, 250},
};

// Two bays with an enemy on a crate on each roof.
inline constexpr PiecePlacement stage106[] = {
    {uprightPlank, 765, 220}, {uprightPlank, 900, 220},  // the end posts
    {lyingPlank, 795, 160}, {lyingPlank, 870, 160},  // the roofs
    {thinUprightPlank, 830, 220}, {thinUprightPlank, 835, 220},  // the middle pair
    {secondCrate, 795, 150}, {secondCrate, 870, 150},  // on the roofs
    {barrel, 870, 220},  // in the right bay
    {enemy1, 795, 130}, {enemy2, 870, 130},  // on the crates
    {enemy3, 795, 250},  // in the left bay
};

// Three piles of crates, topped by a bird and two enemies.
inline constexpr PiecePlacement stage107[] = {
    {crate, 713, 250}, {crate, 747, 250},  // the left pile's base
    {crate, 783, 250}, {crate, 817, 250},  // the middle pile's
    {crate, 853, 250}, {crate, 887, 250},  // the right pile's
    {secondCrate, 730, 220}, {secondCrate, 800, 220}, {secondCrate, 870, 220},  // their tops
    {bird, 730, 180},
    {mast, 950, 160},
    {enemy1, 650, 250}, {enemy2, 800, 180}, {enemy3, 870, 180},
};

// Two bays and a pile of crates, with every enemy up on top.
inline constexpr PiecePlacement stage108[] = {
    {uprightPlank, 675, 220}, {uprightPlank, 810, 220},  // the end posts
    {lyingPlank, 705, 160}, {lyingPlank, 780, 160},  // the roofs
    {thinUprightPlank, 740, 220}, {thinUprightPlank, 745, 220},  // the middle pair
    {crate, 853, 250}, {crate, 887, 250}, {secondCrate, 870, 220},  // the pile
    {mast, 950, 160},
    {enemy1, 705, 150}, {enemy2, 780, 150}, {enemy3, 870, 180},
};

// A tent: a long plank leans on each side of a tower, and the enemies hide underneath.
inline constexpr PiecePlacement stage109[] = {
    {uprightPlank, 750, 220}, {uprightPlank, 810, 220}, {lyingPlank, 780, 170},  // the tower
    {longPlank, 698, 200, -45}, {longPlank, 862, 200, 45},  // the slopes
    {barrel, 769, 150}, {smallPot, 794, 150},  // on the tower
    {mast, 950, 160},
    {enemy1, 715, 250}, {enemy2, 780, 250}, {enemy3, 845, 250},
};

// A two-storey house on stones and rods, with an enemy in each room of the ground floor.
inline constexpr PiecePlacement stage110[] = {
    {longPlank, 770, 175},  // the upper floor
    {longPlank, 700, 100}, {longPlank, 840, 100},  // the roof
    {longUprightRod, 640, 180}, {longUprightRod, 900, 180},  // the outer walls
    {secondCrate, 770, 155}, {secondCrate, 770, 125},  // the roof's middle prop
    {smallPot, 700, 85}, {largePot, 840, 85},  // on the roof
    {treasure, 815, 155}, {bird, 725, 155},  // upstairs
    {mast, 950, 160},
    {tallStone, 720, 230}, {tallStone, 820, 230},  // the inner walls
    {enemy1, 675, 250}, {enemy2, 865, 250}, {enemy3, 770, 250},
};

// clang-format on

}  // namespace stages::area1
