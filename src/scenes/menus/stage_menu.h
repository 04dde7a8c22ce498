// The stage menus: an area's ten stages with their anchors, each open once the one before is won.
#pragma once

#include <string_view>

#include "shell/app.h"

namespace stagemenu {

struct MenuDefinition {
  int area;
  bool writesConsoleLines;
  std::string_view tapSoundFile;
  std::string_view background;
};

inline constexpr MenuDefinition definitions[] = {
    {1, true, "tapsound.mp3", "bg_levelselectmenu1.png"},
    {2, false, "tapsound.wav", "bg_levelselectmenu2.png"},
    {3, false, "tapsound.wav", "bg_levelselectmenu3.png"},
    {4, false, "tapsound.wav", "bg_levelselectmenu4.png"},
};

engine::DisplayObject newScene(shell::App& app, engine::Scene& scene,
                               const MenuDefinition& definition);

}  // namespace stagemenu
