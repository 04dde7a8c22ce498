/*
 * Turns the placements of the stage's layout into pictures with dynamic bodies, all in one new
 * group inside the world group. The catalogue supplies the art, shape and weight of each kind, and
 * those that can break get an impact listener. The ships and both puffs must already exist when
 * buildLevel runs, because it ends by raising them above the new pieces.
 */
#include "scenes/stage/level.h"

#include "scenes/stage/destruction.h"
#include "scenes/stage/piece_catalogue.h"
#include "scenes/stage/ships.h"

namespace stage {
namespace {

constexpr float pieceFriction = 0.5F;

void createPiece(Stage& stage, const PiecePlacement& placement) {
  const PieceType type = pieceCatalogue(placement.kind, stage.definition.areaArtSet);
  const DisplayObject image = stage.pieceGroup.addImage(type.art, {placement.x, placement.y});
  // The other kinds ignore the placement's rotation.
  if (placement.kind == PieceKind::longPlank) image->rotation = placement.rotation;

  const engine::Body body =
      stage.scene.physics.addBody(image, {.type = engine::BodyType::dynamicBody,
                                          .density = type.density,
                                          .friction = pieceFriction,
                                          .shape = type.shape,
                                          .myName = type.myName});
  // The listener outlives this call, so it keeps its own copy of the piece. The stage is held by
  // reference and must outlast the body.
  if (type.impactHandler) {
    const Breakable piece{image, *type.impactHandler, isEnemy(placement.kind), type.myScore};
    body.onImpact([&stage, piece](float force) { onImpact(stage, piece, force); });
  }
}

// The hulls hide whatever reaches into them, and the puffs show over all.
void orderLayers(const Stage& stage) {
  bringShipsToFront(stage);
  stage.ballPoof.toFront();
  stage.piecePoof.toFront();
}

}  // namespace

void buildLevel(Stage& stage) {
  stage.pieceGroup = stage.worldGroup.addGroup();
  for (const PiecePlacement& placement : stage.definition.levelLayout) {
    createPiece(stage, placement);
  }
  orderLayers(stage);
}

}  // namespace stage
