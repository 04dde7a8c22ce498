/*
 * Places the two ships in the world group and gives each a ground body, so that a ball striking
 * one does not count as hitting a target. The cannon ship bobs for ever on a tween kept in the
 * Stage; the target ship is given no such motion, as the pieces stand on it. The ships are raised
 * again later, when the level is built and before each ball is loaded.
 */
#include "scenes/stage/ships.h"

#include "scenes/common/wave_loop.h"
#include "scenes/stage/piece_catalogue.h"

namespace stage {
namespace {

constexpr engine::ArtEntry cannonShipArt{"bg_ship1.png", {350, 250}};
constexpr Point cannonShipBottomLeft{-150, 300};
constexpr engine::ShapePolygon cannonShipShape = engine::boxShape(-24, -18, 24, 10);

// With its bottom left corner at (550, 300), the ship has its centre at (775, 250). The outline is
// measured from there: -5 gives the deck's y of 245, and -180 and 240 give its ends at x 595 and
// 1015.
constexpr engine::Size targetShipSize{450, 100};
constexpr Point targetShipBottomLeft{550, 300};
// Its top edge is the deck, at y 245 from x 595 on.
constexpr engine::ShapePolygon targetShipShape{{{-180, -5}, {240, -5}, {240, 18}, {-100, 18}}};

DisplayObject addShip(const Stage& stage, const engine::ArtEntry& art, Point bottomLeft,
                      const engine::ShapePolygon& shape) {
  DisplayObject ship = stage.worldGroup.addImage(art, bottomLeft);
  ship->reference = engine::reference::bottomLeft;
  stage.scene.physics.addBody(
      ship, {.density = 1, .friction = 0.5F, .shape = shape, .myName = material::ground});
  return ship;
}

}  // namespace

void buildShips(Stage& stage) {
  const Point rest = cannonShipBottomLeft + cannonRaise(stage);
  stage.cannonShip = addShip(stage, cannonShipArt, rest, cannonShipShape);
  // The ship moves between y 300 and 310, or between 280 and 290 where the cannon is raised.
  common::waveLoop(stage.scene, stage.cannonShip, {rest.y + bobDepth}, {rest.y},
                   stage.shipBobTween);

  stage.targetShip = addShip(stage, {stage.definition.areaArtSet.targetShip, targetShipSize},
                             targetShipBottomLeft, targetShipShape);
}

void bringShipsToFront(const Stage& stage) {
  stage.cannonShip.toFront();
  stage.targetShip.toFront();
}

}  // namespace stage
