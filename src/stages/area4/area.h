// Area 4, polar ice: larger enemies, a raised cannon and an observation deck in every stage.
#pragma once

#include "stages/area4/layouts.h"

namespace stages::area4 {

inline constexpr stage::AreaArtSet areaArtSet{
    .leftBackground = "bg_maingame41.png",
    .rightBackground = "bg_maingame42.png",
    .leftClouds = "pic_clouds_left4.png",
    .rightClouds = "pic_clouds_right4.png",
    .targetShip = "bg_ship24.png",
    .enemyImages = {"pic_enemy41.png", "pic_enemy42.png", "pic_enemy43.png"},
    .enemySize = {40, 36},
    .enemyOutline = engine::boxShape(38, 34),
};

// Stages 1 to 6 use this deck. Their layouts put the first enemy2 at x 735, five left of deckX, so
// moving the deck means moving that enemy too.
inline constexpr stage::ObservationDeck midships{.deckX = 740};
// Stages 7 to 10 keep the same offset, with the enemy at 675.
inline constexpr stage::ObservationDeck forward{.deckX = 680};

// Fills in what the ten stages share, so an entry gives just what differs.
constexpr stage::StageDefinition withDeck(int number, stage::LevelLayout layout,
                                          stage::ObservationDeck deck,
                                          stage::ExtraConsoleLines consoleLines = {}) {
  return {.stageId = {4, number},
          .areaArtSet = areaArtSet,
          .levelLayout = layout,
          .raisedCannon = true,
          .observationDeck = deck,
          .consoleLines = consoleLines};
}

// Deck and layout must match: with forward, stage 6's enemy at 735 would stand 55 right of deckX.
inline constexpr stage::AreaStages definitions{{
    withDeck(1, stage401, midships, {.touches = true}),
    withDeck(2, stage402, midships),
    withDeck(3, stage403, midships),
    withDeck(4, stage404, midships),
    withDeck(5, stage405, midships),
    withDeck(6, stage406, midships),
    withDeck(7, stage407, forward),
    withDeck(8, stage408, forward),
    withDeck(9, stage409, forward),
    withDeck(10, stage410, forward),
}};

}  // namespace stages::area4
