// Area 1, a tropical morning: three enemies a stage.
#pragma once

#include "stages/area1/layouts.h"

namespace stages::area1 {

// Ties the pictures of area 1 to its ten layouts. The definitions refer to this one set instead of
// copying it, so a change here reaches all ten stages.
inline constexpr stage::AreaArtSet areaArtSet{
    .leftBackground = "bg_maingame11.png",
    .rightBackground = "bg_maingame12.png",
    .leftClouds = "pic_clouds_left.png",
    .rightClouds = "pic_clouds_right.png",
    .targetShip = "bg_ship21.png",
    .enemyImages = {"pic_enemy11.png", "pic_enemy12.png", "pic_enemy13.png"},
    .enemySize = {40, 25},
    .enemyOutline = engine::boxShape(38, 22),
};

inline constexpr stage::AreaStages definitions{{
    {.stageId = {1, 1},
     .areaArtSet = areaArtSet,
     .levelLayout = stage101,
     .tapSoundFile = "tapsound.ogg",
     .consoleLines = {.ballHit = true, .enemyScore = true, .resultFile = true, .suspend = true}},
    {.stageId = {1, 2},
     .areaArtSet = areaArtSet,
     .levelLayout = stage102,
     .consoleLines = {.enemyScore = true}},
    {{1, 3}, areaArtSet, stage103},
    {{1, 4}, areaArtSet, stage104},
    {{1, 5}, areaArtSet, stage105},
    {{1, 6}, areaArtSet, stage106},
    {{1, 7}, areaArtSet, stage107},
    {{1, 8}, areaArtSet, stage108},
    {{1, 9}, areaArtSet, stage109},
    {{1, 10}, areaArtSet, stage110},
}};

}  // namespace stages::area1
