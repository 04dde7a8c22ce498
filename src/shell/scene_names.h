// The names by which the scenes ask for each other.
#pragma once

#include <string>

#include "shell/stage_id.h"

namespace shell::scene_names {

// Holds fixed names for the logo, menus and loaders, and builds the numbered ones: stageMenu(2)
// gives "stagemenu2", and stage({2, 7}) gives "stage207". Scenes are registered and switched by
// this text, so a name must match its key in the scene table exactly.
inline constexpr const char* logo = "loadtologo";
inline constexpr const char* titleMenu = "titlemenu";
inline constexpr const char* areaSelectMenu = "areaselectmenu";

inline constexpr const char* menuLoader = "loadstage";
inline constexpr const char* oddStageLoader = "loadstage2";
inline constexpr const char* evenStageLoader = "loadstage3";

inline std::string stageMenu(int area) { return "stagemenu" + std::to_string(area); }
inline std::string stage(StageId id) { return "stage" + toText(id); }

}  // namespace shell::scene_names
