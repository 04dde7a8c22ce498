// The state of one visit of a stage, which all the files of the stage scene share.
#pragma once

#include <array>
#include <optional>

#include "engine/button.h"
#include "engine/scene.h"
#include "scenes/common/page_swipe.h"
#include "scenes/stage/stage_definition.h"
#include "shell/app.h"

namespace stage {

using engine::DisplayObject;
using engine::Point;
using namespace std::chrono_literals;

inline constexpr int shotsPerRound = 5;

// The camera is the world group's x.
inline constexpr float cannonSideX = restX(common::ViewSide::left);
inline constexpr float targetSideX = restX(common::ViewSide::right);

enum class Outcome { won, lost };

struct Sounds {
  engine::Sound tapSound;
  engine::Sound blastOff;
  engine::Sound ballPoof;
  engine::Sound piecePoof;
  engine::Sound impact;
  engine::Sound whoosh;
  engine::Sound newRound;
  engine::Sound youWin;
  engine::Sound youLose;
};

struct CannonBall {
  DisplayObject image;
  engine::Body body;
  bool isReady = false;  // an aim is armed
  bool inAir = false;    // from firing until the next ball is on the cannon
  bool isHit = false;    // its shot has ended, by a contact or by leaving the world
  int trailNum = 0;      // which of the two dots comes next
};

struct Stage {
  shell::App& app;
  engine::Scene& scene;
  StageDefinition definition;
  Sounds sounds;

  // The round.
  bool gameRunning = false;  // not before the first ball, while paused, or after the end
  bool roundEnded = false;
  bool awaitingTap = false;
  bool newRoundPlayed = false;
  int shotsLeft = shotsPerRound;
  int enemyCount = definition.enemyCount();
  int score = 0;
  std::optional<int> rating{};  // none until a shot has ended
  int bestScore = 0;
  int bestRating = 0;

  // The world.
  DisplayObject worldGroup = scene.root.addGroup({targetSideX, 0});
  DisplayObject trailGroup{};
  DisplayObject pieceGroup{};
  std::array<DisplayObject, 4> clouds{};
  DisplayObject cannonShip{};
  DisplayObject targetShip{};
  DisplayObject aimOrb{};
  DisplayObject cannon{};
  CannonBall cannonBall{};
  DisplayObject blastGlow{};
  DisplayObject ballPoof{};
  DisplayObject piecePoof{};
  common::PageSwipe pageSwipe{scene, worldGroup};

  // The heads-up display.
  DisplayObject hudGroup = scene.root.addGroup();
  std::array<DisplayObject, shotsPerRound> shotIcons{};
  DisplayObject scoreText{};
  DisplayObject stageLabelText{};
  DisplayObject tapPrompt{};
  engine::Button pauseButton{};
  engine::Button pauseMenuButton{};
  DisplayObject shadeRect{};

  // What is under way.
  engine::Timer shotTimer{};
  engine::Timer vanishTimer{};
  engine::Timer promptTimer{};
  engine::Timer trailStartTimer{};
  engine::Timer trailTimer{};
  engine::Transition orbShrink{};
  engine::Transition cameraPan{};
  engine::Transition piecePoofFade{};
  engine::Transition monsterPoofFade{};
  engine::Transition shipBobTween{};
  engine::Transition cannonBobTween{};
  std::array<engine::Transition, 9> waveTween{};
};

// A raised cannon stands higher by this, and with it its ship, its ball and its aim zone.
inline Point cannonRaise(const Stage& stage) {
  return {0, stage.definition.raisedCannon ? -20.0F : 0.0F};
}

// Adds to the world a picture that is shown later.
inline DisplayObject addHidden(const Stage& stage, const engine::ArtEntry& art, Point at = {}) {
  DisplayObject image = stage.worldGroup.addImage(art, at);
  image->visible = false;
  return image;
}

inline void writeLine(const Stage& stage, std::string_view line) {
  stage.scene.platform.writeLine(line);
}

}  // namespace stage
