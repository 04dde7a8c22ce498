// The one place that knows every scene and every stage.
#pragma once

#include <vector>

#include "scenes/stage/stage_definition.h"
#include "shell/app.h"

// All forty, in the order of play.
std::vector<stage::StageDefinition> allStages();

shell::SceneTable sceneTable();
