// Area 3, the misty wreck coast: five enemies a stage, and a raised cannon in the last.
#pragma once

#include "stages/area3/layouts.h"

namespace stages::area3 {

// The 38 by 22 outline is a little smaller than the enemy size, so two pictures can overlap
// slightly before the outlines meet.
inline constexpr stage::AreaArtSet areaArtSet{
    .leftBackground = "bg_maingame31.png",
    .rightBackground = "bg_maingame32.png",
    .leftClouds = "pic_clouds_left3.png",
    .rightClouds = "pic_clouds_right3.png",
    .targetShip = "bg_ship23.png",
    .enemyImages = {"pic_enemy31.png", "pic_enemy32.png", "pic_enemy33.png"},
    .enemySize = {40, 25},
    .enemyOutline = engine::boxShape(38, 22),
};

// Entries run in stage order and share one art set. The last names its members because it sets
// raisedCannon, which the nine positional entries leave at its default.
inline constexpr stage::AreaStages definitions{{
    {{3, 1}, areaArtSet, stage301},
    {{3, 2}, areaArtSet, stage302},
    {{3, 3}, areaArtSet, stage303},
    {{3, 4}, areaArtSet, stage304},
    {{3, 5}, areaArtSet, stage305},
    {{3, 6}, areaArtSet, stage306},
    {{3, 7}, areaArtSet, stage307},
    {{3, 8}, areaArtSet, stage308},
    {{3, 9}, areaArtSet, stage309},
    {.stageId = {3, 10}, .areaArtSet = areaArtSet, .levelLayout = stage310, .raisedCannon = true},
}};

}  // namespace stages::area3
