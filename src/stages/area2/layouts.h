// What stands on the target ship in each stage of area 2.
#pragma once

#include "scenes/stage/stage_definition.h"

namespace stages::area2 {

using enum stage::PieceKind;
using stage::PiecePlacement;

// clang-format off

// One column with an enemy on top, and three more in the open.
inline constexpr PiecePlacement stage201[] = {
    {crate, 800, 230}, {crate, 800, 200}, {barrel, 800, 170},  // the column
    {enemy1, 735, 235}, {enemy1, 800, 140},  // on the deck, on the column
    {enemy2, 860, 235}, {enemy3, 920, 235},  // on the deck
};

// Two barrels on crates, each carrying an enemy.
inline constexpr PiecePlacement stage202[] = {
    {crate, 800, 230}, {secondCrate, 860, 230},
    {barrel, 800, 200}, {barrel, 860, 200},  // on the crates
    {smallPot, 830, 230},  // between the crates
    {enemy1, 735, 235}, {enemy1, 805, 170},  // on the deck, on the left barrel
    {enemy2, 865, 170}, {enemy3, 920, 235},  // on the right barrel, on the deck
};

// A bridge on two columns of crates, with two enemies on it and one under it.
inline constexpr PiecePlacement stage203[] = {
    {longPlank, 830, 180},  // the bridge
    {crate, 780, 200}, {crate, 880, 200},  // the columns' tops
    {secondCrate, 780, 230}, {secondCrate, 880, 230},  // their bases
    {barrel, 930, 230}, {smallPot, 930, 200},  // right of the bridge
    {largePot, 830, 160},  // on the bridge
    {enemy1, 730, 235}, {enemy1, 780, 165},  // on the deck, on the bridge
    {enemy2, 880, 165}, {enemy3, 830, 235},  // on the bridge, under it
};

// A tower raised on two crates, between two enemies on barrels.
inline constexpr PiecePlacement stage204[] = {
    {uprightPlank, 810, 180}, {uprightPlank, 870, 180}, {lyingPlank, 840, 140},  // the tower
    {secondCrate, 800, 230}, {secondCrate, 880, 230},  // its feet
    {barrel, 745, 230}, {barrel, 930, 230},
    {smallPot, 820, 120},  // on the tower
    {enemy1, 750, 200}, {enemy1, 935, 200},  // on the barrels
    {enemy2, 860, 122}, {enemy3, 840, 235},  // on the tower, under it
};

// A pile of barrels in front of a metal frame.
inline constexpr PiecePlacement stage205[] = {
    {thinUprightRod, 805, 220}, {thinUprightRod, 870, 220},  // the frame's legs
    {thinLyingRod, 840, 170},  // its crossbar
    {crate, 860, 150},  // on the crossbar
    {barrel, 660, 230}, {barrel, 690, 230}, {barrel, 675, 200},  // the pile
    {bird, 860, 130},  // on the crate
    {enemy1, 770, 235}, {enemy1, 900, 235},  // either side of the frame
    {enemy2, 820, 160}, {enemy3, 840, 235},  // on the frame, under it
};

// Two piles of crates with a stack of barrels between them.
inline constexpr PiecePlacement stage206[] = {
    {crate, 750, 230}, {crate, 785, 230},  // the left pile's base
    {crate, 870, 230}, {crate, 905, 230},  // the right pile's
    {secondCrate, 767, 200}, {secondCrate, 887, 200},  // their tops
    {barrel, 830, 230}, {barrel, 830, 200},
    {enemy1, 710, 235}, {enemy1, 767, 175},  // on the deck, on the left pile
    {enemy2, 887, 175}, {enemy3, 950, 235},  // on the right pile, on the deck
};

// Two light towers, and between them a bird on a ladder.
inline constexpr PiecePlacement stage207[] = {
    {uprightPlank, 740, 210}, {uprightPlank, 905, 210},  // the outer posts
    {thinUprightPlank, 795, 210}, {thinUprightPlank, 850, 210},  // the inner posts
    {thinLyingPlank, 765, 165}, {thinLyingPlank, 880, 165},  // the roofs
    {secondCrate, 700, 230},
    {bird, 815, 135},  // on the ladder
    {mast, 950, 160},
    {ladder, 820, 210},
    {lamp, 770, 155},  // on the left tower
    {enemy1, 700, 210}, {enemy1, 875, 155},  // on the crate, on the right tower
    {enemy2, 770, 235}, {enemy3, 875, 235},  // in the towers
};

// A long plank that overhangs its two posts, next to a column of crates.
inline constexpr PiecePlacement stage208[] = {
    {uprightPlank, 725, 210}, {uprightPlank, 790, 210}, {longPlank, 785, 160},
    {secondCrate, 870, 230}, {secondCrate, 870, 200}, {secondCrate, 870, 170},  // the column
    {barrel, 670, 230},
    {mast, 950, 150}, {ladder, 900, 195},
    {lamp, 825, 150},  // on the overhang
    {enemy1, 760, 160}, {enemy1, 870, 145},  // on the plank, on the column
    {enemy2, 760, 235}, {enemy3, 825, 235},  // under the plank
};

// Two towers on metal legs, with a ladder between them.
inline constexpr PiecePlacement stage209[] = {
    {lyingPlank, 775, 165}, {lyingPlank, 880, 165},  // the roofs
    {thinUprightRod, 745, 210}, {thinUprightRod, 805, 210},  // the left tower's legs
    {thinUprightRod, 850, 210}, {thinUprightRod, 910, 210},  // the right tower's
    {secondCrate, 795, 145}, {secondCrate, 860, 145},  // on the roofs' inner ends
    {smallPot, 755, 145}, {largePot, 900, 145},  // on their outer ends
    {mast, 950, 150}, {ladder, 828, 195},
    {lamp, 860, 120},  // on the right crate
    {enemy1, 795, 120}, {enemy1, 710, 235},  // on the left crate, on the deck
    {enemy2, 775, 235}, {enemy3, 880, 235},  // in the towers
};

// Two bridges on three stones, a frame on the longer one, and treasure on a column of crates.
inline constexpr PiecePlacement stage210[] = {
    {lyingPlank, 680, 165},  // the short bridge
    {thinUprightPlank, 745, 120}, {thinUprightPlank, 805, 120},  // the frame's posts
    {thinLyingPlank, 775, 85},  // its roof
    {longPlank, 790, 175},  // the long bridge
    {secondCrate, 900, 230}, {secondCrate, 900, 200}, {secondCrate, 900, 170},  // the column
    {treasure, 900, 140}, {bird, 770, 65},  // on the column, on the frame
    {mast, 950, 150},
    {tallStone, 650, 210}, {tallStone, 720, 210}, {tallStone, 855, 210},  // the piers
    {enemy1, 715, 155}, {enemy1, 770, 150},  // on the short bridge, in the frame
    {enemy2, 780, 235}, {enemy3, 825, 235},  // under the long bridge
};

// clang-format on

}  // namespace stages::area2
