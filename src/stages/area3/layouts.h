// What stands on the target ship in each stage of area 3.
#pragma once

#include "scenes/stage/stage_definition.h"

namespace stages::area3 {

using enum stage::PieceKind;
using stage::PiecePlacement;

// clang-format off

// A colonnade of five rods under two beams, with an enemy in every gap.
inline constexpr PiecePlacement stage301[] = {
    {longUprightRod, 725, 200}, {longUprightRod, 785, 200}, {longUprightRod, 845, 200},
    {longUprightRod, 905, 200}, {longUprightRod, 965, 200},
    {longLyingRod, 750, 100}, {longLyingRod, 900, 100},                // the beams
    {crate, 785, 90}, {secondCrate, 875, 90},                          // one on each beam
    {barrel, 670, 230}, {barrel, 700, 230}, {secondBarrel, 685, 200},  // a pyramid in front
    {lamp, 725, 90},                                                   // on the left beam
    {enemy1, 755, 250}, {enemy1, 815, 250},                            // in the first two gaps
    {enemy2, 935, 90},                                                 // on the right beam
    {enemy2, 875, 250}, {enemy3, 935, 250},                            // in the last two gaps
};

// A wooden frame inside a metal gate, between a pyramid of barrels and one of crates.
inline constexpr PiecePlacement stage302[] = {
    {thinUprightPlank, 800, 230}, {thinUprightPlank, 865, 230}, {thinLyingPlank, 830, 170},
    {longUprightRod, 790, 195}, {longUprightRod, 875, 195}, {longLyingRod, 830, 100},
    {crate, 920, 230}, {crate, 950, 230}, {secondCrate, 935, 200},     // the right pyramid
    {barrel, 650, 230}, {barrel, 680, 230}, {secondBarrel, 665, 200},  // the left pyramid
    {smallPot, 780, 80}, {largePot, 880, 80},                          // on the gate
    {lamp, 665, 170},                                                  // on the barrels
    {enemy1, 735, 235}, {enemy1, 935, 180},                            // in the open, on the crates
    {enemy2, 830, 85}, {enemy2, 830, 160},                             // on the gate, on the frame
    {enemy3, 830, 235},                                                // inside both
};

// Two metal bridges with a column of crates between them, behind a tall stone.
inline constexpr PiecePlacement stage303[] = {
    {longUprightRod, 695, 195}, {longUprightRod, 780, 195},  // the left bridge's legs
    {longUprightRod, 865, 195}, {longUprightRod, 950, 195},  // the right bridge's legs
    {longLyingRod, 737, 100}, {longLyingRod, 907, 100},
    {crate, 737, 230}, {crate, 907, 230},                    // one under each bridge
    {secondCrate, 820, 230}, {secondCrate, 820, 200},        // the column
    {lamp, 650, 160},                                        // on the tall stone
    {squareStone, 700, 90}, {squareStone, 870, 90},          // one on each bridge
    {tallStone, 650, 230},
    {enemy1, 745, 90}, {enemy1, 925, 90},                    // on the bridges
    {enemy2, 737, 210}, {enemy2, 907, 210},                  // under the bridges
    {enemy3, 820, 170},                                      // on the column
};

// A low gallery on three stone pillars, with two tiers of cargo on its roof.
inline constexpr PiecePlacement stage304[] = {
    {longPlank, 750, 165}, {longPlank, 888, 165},                         // the roof
    {crate, 710, 140}, {crate, 820, 140}, {crate, 710, 100},              // left and middle cargo
    {secondCrate, 940, 140}, {secondCrate, 940, 100},                     // over the right pillar
    {barrel, 753, 140}, {barrel, 778, 140}, {barrel, 765, 100},           // a pyramid on each plank
    {secondBarrel, 868, 140}, {secondBarrel, 893, 140}, {secondBarrel, 880, 100},
    {largePot, 820, 110},                                                 // on the middle crate
    {squareStone, 630, 220},                                              // alone in front
    {tallStone, 700, 220}, {tallStone, 820, 220}, {tallStone, 940, 220},  // the pillars
    {enemy1, 670, 235},                                                   // behind the lone stone
    {enemy1, 750, 235}, {enemy2, 790, 235},                               // in the left bay
    {enemy2, 860, 235}, {enemy3, 900, 235},                               // in the right bay
};

// A metal gate, with two stone blocks before it and a block and a tall stone behind it.
inline constexpr PiecePlacement stage305[] = {
    {longUprightRod, 780, 180}, {longUprightRod, 870, 180}, {longLyingRod, 820, 100},
    {secondBarrel, 780, 90},                 // on the gate
    {bird, 935, 160},                        // on the tall stone
    {ladder, 845, 210},                      // under the gate
    {lamp, 665, 200},                        // on the first block
    {squareStone, 665, 230}, {squareStone, 745, 230}, {squareStone, 900, 230},
    {smallUprightStone, 810, 90},            // on the gate
    {tallStone, 935, 230},
    {enemy1, 705, 240}, {enemy1, 745, 200},  // between the first two blocks, on the second
    {enemy2, 810, 240}, {enemy2, 830, 90},   // under the gate, on it
    {enemy3, 900, 200},                      // on the last block
};

// A tall stone, a pile of barrels, a low metal frame, and a high gate over a pile of crates.
inline constexpr PiecePlacement stage306[] = {
    {thinUprightRod, 770, 220}, {thinUprightRod, 830, 220}, {thinLyingRod, 800, 165},  // the frame
    {longUprightRod, 845, 180}, {longUprightRod, 960, 180}, {longLyingRod, 900, 100},  // the gate
    {secondCrate, 880, 230}, {secondCrate, 920, 230}, {secondCrate, 920, 200},
    {secondBarrel, 710, 230}, {secondBarrel, 740, 230}, {secondBarrel, 740, 200},
    {smallPot, 740, 170}, {largePot, 710, 200},  // on the barrels
    {lamp, 880, 200},                            // on the left crate
    {tallStone, 670, 230},
    {enemy1, 800, 235}, {enemy1, 800, 160},      // inside the frame, on it
    {enemy2, 880, 85}, {enemy2, 920, 85},        // on the gate
    {enemy3, 920, 180},                          // on the crates
};

// A staircase of crates, a ladder, a wooden frame inside a metal gate, and the mast.
inline constexpr PiecePlacement stage307[] = {
    {thinUprightPlank, 783, 220}, {thinUprightPlank, 852, 220}, {thinLyingPlank, 817, 170},
    {longUprightRod, 760, 180}, {longUprightRod, 875, 180}, {longLyingRod, 818, 100},
    {crate, 650, 230}, {crate, 680, 230}, {crate, 710, 230},  // the staircase, row by row
    {crate, 680, 200}, {crate, 710, 200},
    {crate, 710, 170},
    {secondCrate, 895, 230}, {secondCrate, 895, 200},         // a stack behind the gate
    {bird, 895, 170},                                         // on the stack
    {mast, 950, 150},
    {ladder, 740, 220},
    {lamp, 781, 90},                                          // on the gate
    {enemy1, 650, 210}, {enemy1, 710, 150},                   // on the bottom step, on the top one
    {enemy2, 818, 90}, {enemy2, 817, 155},                    // on the gate, on the frame
    {enemy3, 817, 235},                                       // inside both
};

// Barrels, a stack of crates, a metal frame loaded with crates, a two-storey tower, and the mast.
inline constexpr PiecePlacement stage308[] = {
    {thinUprightRod, 770, 220}, {thinUprightRod, 835, 220},   // the frame
    {thinUprightRod, 845, 220}, {thinUprightRod, 910, 220},   // the tower's lower storey
    {thinUprightRod, 845, 130}, {thinUprightRod, 910, 130},   // its upper storey
    {thinLyingRod, 805, 170},                                 // across the frame
    {thinLyingRod, 880, 170}, {thinLyingRod, 880, 90},        // the tower's floor and roof
    {crate, 715, 230}, {crate, 750, 230}, {crate, 750, 200},  // the stack
    {secondCrate, 795, 150}, {secondCrate, 825, 150}, {secondCrate, 825, 120},  // the frame's load
    {secondBarrel, 620, 230}, {secondBarrel, 645, 230}, {secondBarrel, 632.5, 200},
    {mast, 950, 150},
    {lamp, 825, 90},                                          // on top of the load
    {enemy1, 750, 170}, {enemy1, 880, 80},                    // on the stack, on the tower
    {enemy2, 878, 155}, {enemy2, 803, 235},                   // upstairs, inside the frame
    {enemy3, 878, 235},                                       // downstairs
};

// Three crates, a two-storey tower, a low metal frame, a wooden frame inside a gate, and the mast.
inline constexpr PiecePlacement stage309[] = {
    {thinUprightPlank, 810, 200}, {thinUprightPlank, 870, 200}, {thinLyingPlank, 840, 170},
    {thinUprightRod, 645, 220}, {thinUprightRod, 710, 220},  // the tower's lower storey
    {thinUprightRod, 720, 220}, {thinUprightRod, 790, 220},  // the metal frame
    {thinUprightRod, 645, 130}, {thinUprightRod, 710, 130},  // the tower's upper storey
    {thinLyingRod, 678, 170},                                // the tower's floor
    {thinLyingRod, 753, 170},                                // across the metal frame
    {thinLyingRod, 678, 90},                                 // the tower's roof
    {longUprightRod, 800, 180}, {longUprightRod, 880, 180}, {longLyingRod, 840, 110},  // the gate
    {secondCrate, 620, 230}, {secondCrate, 620, 200}, {secondCrate, 620, 170},
    {secondBarrel, 800, 90}, {secondBarrel, 880, 90},        // on the gate
    {largePot, 753, 155},                                    // on the metal frame
    {mast, 950, 150},
    {lamp, 840, 150},                                        // on the wooden frame
    {enemy1, 678, 235}, {enemy1, 678, 155},                  // one in each storey
    {enemy2, 840, 235}, {enemy2, 840, 90},                   // in the wooden frame, on the gate
    {enemy3, 755, 235},                                      // in the metal frame
};

// A two-storey keep of tall stones, and the mast with the bird on its top.
inline constexpr PiecePlacement stage310[] = {
    {lyingRod, 750, 170}, {lyingRod, 830, 170}, {lyingRod, 790, 85},      // the floor and the roof
    {bird, 940, 40}, {mast, 950, 150},
    {tallStone, 720, 210}, {tallStone, 790, 210}, {tallStone, 860, 210},  // the lower storey
    {tallStone, 770, 130}, {tallStone, 810, 130},                         // the upper storey
    {enemy1, 620, 235}, {enemy1, 670, 235},                               // in the open
    {enemy2, 730, 150}, {enemy2, 790, 70},                                // on a ledge, on the roof
    {enemy3, 900, 235},                                                   // between keep and mast
};

// clang-format on

}  // namespace stages::area3
