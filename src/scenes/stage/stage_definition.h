// Everything in which one stage differs from another.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/body.h"
#include "scenes/stage/piece_kind.h"
#include "shell/stage_id.h"

namespace stage {

struct PiecePlacement {
  PieceKind kind;
  float x;  // of the centre, in the world
  float y;
  float rotation = 0;  // only a long plank takes it
};

// In the order of creation: ascending by kind, so the enemies come last and are drawn on top.
using LevelLayout = std::span<const PiecePlacement>;

struct AreaArtSet {
  std::string_view leftBackground;
  std::string_view rightBackground;
  std::string_view leftClouds;
  std::string_view rightClouds;
  std::string_view targetShip;
  std::array<std::string_view, 3> enemyImages;
  engine::Size enemySize;
  engine::ShapePolygon enemyOutline;
};

struct ObservationDeck {
  float deckX;
};

// The console lines that only some stages write.
struct ExtraConsoleLines {
  bool ballHit = false;
  bool enemyScore = false;
  bool resultFile = false;
  bool suspend = false;
  bool touches = false;
};

// Labels, identifiers and the ways out follow from the area and the number by one rule.
struct StageDefinition {
  shell::StageId stageId;
  const AreaArtSet& areaArtSet;
  LevelLayout levelLayout;
  std::string_view tapSoundFile = "tapsound.mp3";
  bool raisedCannon = false;
  std::optional<ObservationDeck> observationDeck{};
  ExtraConsoleLines consoleLines{};

  std::string stageLabel() const;
  shell::StageId nextStageId() const;
  std::string nextLoader() const;   // where Restart leads
  std::string nextScene() const;    // where Next leads
  std::string returnScene() const;  // where Menu and quitting lead
  int enemyCount() const;
};

using AreaStages = std::array<StageDefinition, shell::stagesPerArea>;

}  // namespace stage
