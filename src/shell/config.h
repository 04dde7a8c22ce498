// The game's configuration, fixed when it is built. It runs at the engine's 30 frames a second.
#pragma once

#include "engine/config.h"

namespace shell {

inline constexpr engine::Config config{
    .title = "Three Anchors",
    .documentsName = "three-anchors",
    .iconFile = "icon@2x.png",
    .contentSize = {480, 320},  // a 320 x 480 screen, held in landscape
    .highResolutionScale = 2,
    .highResolutionSuffix = "@2x",
};

inline constexpr engine::Rect contentArea{{0, 0}, config.contentSize};
inline constexpr engine::Point contentCentre = centreOf(contentArea);

}  // namespace shell
