// Area 2, a golden evening among cliffs: four enemies a stage.
#pragma once

#include "stages/area2/layouts.h"

namespace stages::area2 {

// Ties the pictures of area 2 to its ten layouts. Each layout places four enemies from three
// images, so enemy1 stands twice in each.
inline constexpr stage::AreaArtSet areaArtSet{
    .leftBackground = "bg_maingame21.png",
    .rightBackground = "bg_maingame22.png",
    .leftClouds = "pic_clouds_left2.png",
    .rightClouds = "pic_clouds_right2.png",
    .targetShip = "bg_ship22.png",
    .enemyImages = {"pic_enemy21.png", "pic_enemy22.png", "pic_enemy23.png"},
    .enemySize = {40, 25},
    .enemyOutline = engine::boxShape(38, 22),
};

// The identifier decides a stage's label and ways out, the layout what stands in it, so both must
// name the same stage, as {2, 7} and stage207 do.
inline constexpr stage::AreaStages definitions{{
    {{2, 1}, areaArtSet, stage201},
    {{2, 2}, areaArtSet, stage202},
    {{2, 3}, areaArtSet, stage203},
    {{2, 4}, areaArtSet, stage204},
    {{2, 5}, areaArtSet, stage205},
    {{2, 6}, areaArtSet, stage206},
    {{2, 7}, areaArtSet, stage207},
    {{2, 8}, areaArtSet, stage208},
    {{2, 9}, areaArtSet, stage209},
    {{2, 10}, areaArtSet, stage210},
}};

}  // namespace stages::area2
