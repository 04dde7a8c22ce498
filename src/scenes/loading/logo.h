// The first scene: the maker's logo fades in and out, and the title menu follows.
#pragma once

#include "shell/app.h"

namespace loadtologo {

engine::DisplayObject newScene(shell::App& app, engine::Scene& scene);

}  // namespace loadtologo
