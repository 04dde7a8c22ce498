/*
 * Builds the scenery of a stage inside worldGroup, so that it moves with the rest of the world,
 * and shifts the clouds a little on each call of driftClouds. buildBackdrop adds the two
 * backgrounds, the clouds, the observation deck if the stage defines one, and then the waves. Of
 * these, only the deck gets physics bodies.
 */
#include "scenes/stage/backdrop.h"

#include "scenes/common/wave_loop.h"

namespace stage {
namespace {

using common::longWave;
using common::shortWave;

// The two pictures meet at x 450, since -50 + 500 = 450, and together cover x from -50 to 1000.
constexpr engine::Rect leftBackground{{-50, -80}, {500, 480}};
constexpr engine::Rect rightBackground{{450, -80}, {550, 480}};

constexpr engine::Size cloudSize{480, 320};
constexpr Point firstCloudPosition{240, 160};
constexpr float cloudDriftPerFrame = 0.5F;
constexpr float cloudExitX = -240;
// The jump from -240 to 1680 is 1920, or four cloud widths, so a row of four clouds keeps its even
// spacing as it wraps round.
constexpr float cloudEntryX = 1680;

// From the deck's centre line.
constexpr engine::ArtEntry deckArt{"pic_observation_deck.png", {65, 175}};
constexpr Point deckImageCentre{0, 160};
// Two boxes give the deck its solid shape. The pillar covers y 100 to 280 and the top y 75 to 108,
// so they overlap by 8 points and leave no gap for a ball to enter.
constexpr engine::Rect deckPillar{{-10, 100}, {20, 180}};
constexpr engine::Rect deckTop{{-30, 75}, {60, 33}};
constexpr engine::BodyDefinition borderBodyElement{.friction = 0.5F, .bounce = 0.1F};

struct StageWave {
  // Counts from 1 and names the wave's slot in waveTween, one lower. The order of the table, not
  // this number, is the order in which the waves are added.
  std::size_t number;
  common::Wave wave;
};

// Those with higher numbers lap under the ship of a raised cannon, and are there only then.
constexpr std::size_t usualWaves = 7;

// clang-format off
constexpr StageWave stageWaves[] = {
    //   picture    start       first leg second leg
    {1, {longWave,  {250, 300}, {295, 1}, {300, 0}}},
    {2, {longWave,  {400, 300}, {305, 0}, {300, 1}}},
    {3, {longWave,  {600, 300}, {295, 1}, {300, 0}}},
    {8, {longWave,  {100, 300}, {300, 1}, {295, 0}}},
    {4, {shortWave, {200, 285}, {285, 0}, {280, 1}}},
    {5, {shortWave, {330, 285}, {280, 1}, {285, 0}}},
    {6, {shortWave, {500, 280}, {285, 0}, {280, 1}}},
    {7, {shortWave, {880, 310}, {305, 1}, {310, 0}}},
    {9, {shortWave, {30, 300},  {295, 0}, {300, 1}}},
};
// clang-format on

void addBackground(const Stage& stage, std::string_view file, engine::Rect frame) {
  stage.worldGroup.addImage({file, frame.size}, centreOf(frame));
}

void buildClouds(Stage& stage) {
  const AreaArtSet& art = stage.definition.areaArtSet;
  Point position = firstCloudPosition;
  for (std::size_t i = 0; i < stage.clouds.size(); ++i) {
    // Left and right pictures take turns, beginning with a left one, and each is placed one cloud
    // width after the last.
    const std::string_view file = i % 2 == 0 ? art.leftClouds : art.rightClouds;
    stage.clouds[i] = stage.worldGroup.addImage({file, cloudSize}, position);
    position.x += cloudSize.width;
  }
}

void buildObservationDeck(const Stage& stage, float deckX) {
  const Point centreLine{deckX, 0};
  stage.worldGroup.addImage(deckArt, centreLine + deckImageCentre);
  for (const engine::Rect& part : {deckPillar, deckTop}) {
    // The bodies need objects to sit on, but the picture already shows the deck, so these are
    // transparent.
    const DisplayObject solid =
        stage.worldGroup.addRectangle({centreLine + part.topLeft, part.size}, engine::transparent);
    stage.scene.physics.addBody(solid, borderBodyElement);
  }
}

void buildWaves(Stage& stage) {
  for (const auto& [number, wave] : stageWaves) {
    // Without a raised cannon waves 8 and 9 are left out, and their slots in waveTween stay
    // unused.
    if (number > usualWaves && !stage.definition.raisedCannon) continue;
    addWave(stage.scene, stage.worldGroup, wave, stage.waveTween.at(number - 1));
  }
}

}  // namespace

void buildBackdrop(Stage& stage) {
  const StageDefinition& definition = stage.definition;
  addBackground(stage, definition.areaArtSet.leftBackground, leftBackground);
  addBackground(stage, definition.areaArtSet.rightBackground, rightBackground);
  buildClouds(stage);
  if (definition.observationDeck) buildObservationDeck(stage, definition.observationDeck->deckX);
  buildWaves(stage);
}

void driftClouds(Stage& stage) {
  for (const DisplayObject& cloud : stage.clouds) {
    cloud->position.x -= cloudDriftPerFrame;
    // Steps of 0.5 are exact in a float, so the first cloud goes from 240 to -240 in 960 calls and
    // lands right on the limit.
    if (cloud->position.x <= cloudExitX) cloud->position.x = cloudEntryX;
  }
}

}  // namespace stage
