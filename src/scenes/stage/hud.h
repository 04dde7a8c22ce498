// The heads-up display: the shots left, the label, the score and the prompt to tap.
#pragma once

#include "scenes/stage/stage.h"

namespace stage {

void buildHud(Stage& stage);

// Texts are made at twice their size and shown at half scale.
DisplayObject addHudText(const Stage& stage, std::string_view text, const engine::TextStyle& style,
                         Point reference, Point position);

void setScore(Stage& stage, int score);
void dimUsedShots(const Stage& stage);

void startPrompt(Stage& stage);
void stopPrompt(const Stage& stage);

}  // namespace stage
