// The life of the program: events, frames, drawing and sleep, until it is told to exit.
#pragma once

#include "engine/engine.h"
#include "platform/sdl_platform.h"

namespace platform {

void runFrameLoop(SdlPlatform& sdl, engine::Engine& engine);

}  // namespace platform
