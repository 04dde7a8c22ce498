// What the area select menu and the stage menus have in common.
#pragma once

#include <array>
#include <functional>

#include "engine/button.h"
#include "scenes/common/wave_loop.h"

namespace menus {

// clang-format off
inline constexpr common::Wave menuWaves[] = {
    // picture          start       first leg  second leg
    {common::longWave,  {80, 265},  {260, 1},  {265, 0}},
    {common::longWave,  {240, 270}, {270, 0},  {265, 1}},
    {common::longWave,  {400, 275}, {270, 1},  {275, 0}},
    {common::shortWave, {20, 245},  {245, 0},  {240, 1}},
    {common::shortWave, {160, 295}, {290, 1},  {295, 0}},
    {common::shortWave, {320, 250}, {250, 0},  {245, 1}},
    {common::shortWave, {480, 300}, {295, 1},  {300, 0}},
};
// clang-format on

using WaveSlots = std::array<engine::Transition, std::size(menuWaves)>;

// The background picture with the waves on it.
void addSea(engine::Scene& scene, const engine::DisplayObject& group,
            const engine::ArtEntry& background, WaveSlots& waveTween);

// Hides the object for a moment, so that the tap that opened the menu cannot go on to choose in it.
void showShortly(engine::Scene& scene, const engine::DisplayObject& object);

void addCloseButton(engine::Scene& scene, const engine::DisplayObject& group,
                    std::function<void()> close);

}  // namespace menus
