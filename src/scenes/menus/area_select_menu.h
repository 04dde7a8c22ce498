// The area select menu: two pages of areas, each open once the one before it has been cleared.
#pragma once

#include "shell/app.h"

namespace areaselectmenu {

engine::DisplayObject newScene(shell::App& app, engine::Scene& scene);

}  // namespace areaselectmenu
