// The one scene that all forty stages run.
#pragma once

#include "scenes/stage/stage_definition.h"
#include "shell/app.h"

namespace stage {

engine::DisplayObject newScene(shell::App& app, engine::Scene& scene,
                               const StageDefinition& definition);

}  // namespace stage
