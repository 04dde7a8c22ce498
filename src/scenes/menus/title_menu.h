// The title menu: the Play button, and the way to the maker's web page.
#pragma once

#include "shell/app.h"

namespace titlemenu {

engine::DisplayObject newScene(shell::App& app, engine::Scene& scene);

}  // namespace titlemenu
