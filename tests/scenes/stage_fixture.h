// Small stages and plain shots with which to try the rules of the stage scene.
#pragma once

#include <gmock/gmock.h>

#include "scenes/stage/stage_scene.h"
#include "shell/scene_names.h"
#include "stages/area1/area.h"
#include "support/stage_play.h"

namespace support {

using enum stage::PieceKind;
using stage::PiecePlacement;

// Release points, for a cannon of the usual height.
inline constexpr Point intoTheWater{140, 215};  // before the camera has moved
inline constexpr Point overTheShip{20, 290};
inline constexpr Point ontoTheDeck{102, 254};  // comes down near x 830

// An enemy under that shot, and one out of its way.
inline constexpr PiecePlacement enemyUnderShot{enemy1, 830, 234};
inline constexpr PiecePlacement enemyAside{enemy1, 620, 234};

inline constexpr const char* prompt = "TAP TO CONTINUE";

// In a stage that is stage 103 but for its layout, which must outlive the player. Stage 104, to
// which its next button leads, has the same layout.
inline Player playerIn(stage::LevelLayout layout, Files documents = {}) {
  shell::SceneTable scenes = sceneTable();
  for (const shell::StageId stageId : {shell::StageId{1, 3}, {1, 4}}) {
    scenes[shell::scene_names::stage(stageId)] = [stageId, layout](shell::App& app,
                                                                   engine::Scene& scene) {
      return stage::newScene(app, scene, {stageId, stages::area1::areaArtSet, layout});
    };
  }
  Player player(std::move(documents), scenes);
  player.open("stage103");
  return player;
}

inline Player playerAtCannon(stage::LevelLayout layout, Files documents = {}) {
  Player player = playerIn(layout, std::move(documents));
  player.waitFor("btn_pause.png");
  return player;
}

// How long it takes until the sound is next heard.
inline engine::Frames timeUntilHeard(const Player& player, std::string_view sound) {
  const int before = player.heard(sound);
  engine::Frames waited{-1};
  EXPECT_TRUE(player.waitUntil([&] {
    ++waited;
    return player.heard(sound) > before;
  })) << sound;
  return waited;
}

}  // namespace support
