// The loading scenes: a picture for two seconds, then the stage that was last asked for.
#pragma once

#include <string_view>

#include "shell/app.h"
#include "shell/scene_names.h"

namespace loadstage {

struct Loader {
  const char* sceneName;
  std::string_view picture;
};

inline constexpr Loader loaders[] = {
    {shell::scene_names::menuLoader, "bg_loading.jpg"},
    {shell::scene_names::oddStageLoader, "bg_loading2.jpg"},
    {shell::scene_names::evenStageLoader, "bg_loading3.jpg"},
};

engine::DisplayObject newScene(shell::App& app, engine::Scene& scene, const Loader& loader);

}  // namespace loadstage
