/*
 * Maps a kind of piece to its picture, material name, density, collision shape and, if it can
 * break, the handler with its threshold and points. The helpers sturdy, fragile and stone fill in
 * what their families share, and a lambda does the same for the enemies, whose looks come from the
 * area. Nothing is kept between calls: each result is a fresh value.
 */
#include "scenes/stage/piece_catalogue.h"

namespace stage {
namespace {

constexpr float plankDensity = 0.3F;
constexpr float boxDensity = 0.4F;
constexpr float barrelDensity = 0.35F;
constexpr float stoneDensity = 5;
constexpr float monster1Density = 3;
constexpr float monster2Density = 2.5F;
constexpr float monster3Density = 2;

// The box is 26 by 32 in a picture of 28 by 36, and sits a little high: its edges at -17 and 15
// lie 1 and 3 inside the picture's at -18 and 18.
constexpr engine::ShapePolygon barrelShape = engine::boxShape(-13, -17, 13, 15);
constexpr engine::ShapePolygon birdShape = engine::boxShape(-13, -19, 13, 10);  // without its tail
constexpr engine::ObjectRectangle mastShape;

PieceType sturdy(engine::ArtEntry art, engine::Shape shape, float density) {
  return {art, material::wood, density, shape, sturdyPieceHandler};
}

PieceType fragile(engine::ArtEntry art, engine::Shape shape, float density) {
  return {art, material::wood, density, shape, fragilePieceHandler};
}

// Leaves the handler empty, so createPiece attaches no impact listener and the piece stays whole.
PieceType stone(engine::ArtEntry art, engine::Shape shape) {
  return {art, material::stone, stoneDensity, shape};
}

}  // namespace

PieceType pieceCatalogue(PieceKind kind, const AreaArtSet& area) {
  using enum PieceKind;
  using engine::boxShape;
  // Ranks count from 1 and the area's images from 0. The size and the outline are the same for all
  // ranks of an area. The score travels in myScore because the monster handlers carry 0 points.
  const auto enemy = [&area](std::size_t rank, float density, ImpactHandler handler, int myScore) {
    const engine::ArtEntry art{area.enemyImages[rank - 1], area.enemySize};
    return PieceType{art, material::monster, density, area.enemyOutline, handler, myScore};
  };

  // clang-format off
  switch (kind) {
    // Most bodies are slightly smaller than their pictures. Here 12 by 72 inside 15 by 75 leaves
    // 1.5 free on each side, so pieces whose bodies touch overlap a little on screen.
    case uprightPlank:      return sturdy({"pic_wood_vm.png",  {15, 75}},  boxShape(12, 72),  plankDensity);
    case lyingPlank:        return sturdy({"pic_wood_hm.png",  {75, 15}},  boxShape(72, 12),  plankDensity);
    case thinUprightPlank:  return sturdy({"pic_wood_vm2.png", {10, 75}},  boxShape(8, 72),   plankDensity);
    case thinLyingPlank:    return sturdy({"pic_wood_hm2.png", {75, 10}},  boxShape(72, 8),   plankDensity);
    case longPlank:         return sturdy({"pic_wood_hl.png",  {140, 15}}, boxShape(132, 14), plankDensity);
    case ladder:            return sturdy({"pic_ladder.png",   {16, 100}}, boxShape(14, 98),  plankDensity);
    case crate:             return sturdy({"pic_box.png",      {35, 33}},  boxShape(32, 30),  boxDensity);
    case secondCrate:       return sturdy({"pic_box2.png",     {35, 33}},  boxShape(32, 30),  boxDensity);
    case barrel:            return sturdy({"pic_barrel1.png",  {28, 36}},  barrelShape,       barrelDensity);
    case secondBarrel:      return sturdy({"pic_barrel2.png",  {28, 36}},  barrelShape,       barrelDensity);
    case treasure:          return sturdy({"pic_treasure.png", {32, 28}},  boxShape(30, 26),  barrelDensity);

    case smallPot:          return fragile({"pic_pot1.png", {24, 24}}, boxShape(22, 22), plankDensity);
    case largePot:          return fragile({"pic_pot2.png", {32, 32}}, boxShape(22, 22), plankDensity);
    case bird:              return fragile({"pic_bird.png", {28, 56}}, birdShape,        barrelDensity);
    case lamp:              return fragile({"pic_lamp.png", {24, 24}}, boxShape(22, 22), barrelDensity);

    case thinUprightRod:    return stone({"pic_metalrod_vm2.png", {10, 75}},  boxShape(8, 72));
    case thinLyingRod:      return stone({"pic_metalrod_hm2.png", {75, 10}},  boxShape(72, 8));
    case longUprightRod:    return stone({"pic_metalrod_vl.png",  {15, 140}}, boxShape(12, 136));
    case lyingRod:          return stone({"pic_metalrod_hm.png",  {75, 15}},  boxShape(72, 12));
    case longLyingRod:      return stone({"pic_metalrod_hl.png",  {140, 15}}, boxShape(132, 14));
    case mast:              return stone({"pic_mast1.png",        {64, 188}}, mastShape);
    case stoneBox:          return stone({"pic_box3.png",         {35, 33}},  boxShape(32, 30));
    case rock:              return stone({"pic_rock1.png",        {56, 33}},  boxShape(54, 30));
    case roundRock:         return stone({"pic_spherestone.png",  {50, 50}},  engine::Circle{24});
    case smallStone:
    case secondSmallStone:  return stone({"pic_stone1.png",       {18, 18}},  boxShape(16, 16));
    // Uses the small stone's picture at a larger size.
    case squareStone:       return stone({"pic_stone1.png",       {38, 38}},  boxShape(36, 36));
    case smallUprightStone: return stone({"pic_stone2.png",       {18, 34}},  boxShape(16, 32));
    case tallStone:         return stone({"pic_stone3.png",       {38, 76}},  boxShape(36, 74));

    // With each rank the enemy is lighter and worth twice as much. The third also takes a harder
    // blow, 2.5 instead of 1.5.
    case enemy1:            return enemy(1, monster1Density, fragileMonsterHandler, 5000);
    case enemy2:            return enemy(2, monster2Density, fragileMonsterHandler, 10000);
    case enemy3:            return enemy(3, monster3Density, sturdyMonsterHandler,  20000);
  }
  // clang-format on
  return {};
}

}  // namespace stage
