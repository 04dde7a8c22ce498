// The stage menus: an area's ten stages with their anchors, each open once the one before is won.
#pragma once

#include <string_view>

#include "shell/app.h"

namespace stagemenu {

struct MenuDefinition {
  int area;
  std::string_view tapSoundFile;
  std::string_view background;
  bool writesConsoleLines;
};

inline constexpr MenuDefinition definitions[] = {
    {1, "tapsound.mp3", "bg_levelselectmenu1.png", true},
    {2, "tapsound.wav", "bg_levelselectmenu2.png", false},
    {3, "tapsound.wav", "bg_levelselectmenu3.png", false},
    {4, "tapsound.wav", "bg_levelselectmenu4.png", false},
};

engine::DisplayObject newScene(shell::App& app, engine::Scene& scene,
                               const MenuDefinition& definition);

}  // namespace stagemenu
