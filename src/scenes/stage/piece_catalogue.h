// What each kind of piece looks like, weighs, collides as, and takes to break.
#pragma once

#include <optional>
#include <string_view>

#include "engine/body.h"
#include "engine/display_object.h"
#include "scenes/stage/stage_definition.h"

namespace stage {

// The values of a body's `myName`.
namespace material {
inline constexpr std::string_view wood = "wood";
inline constexpr std::string_view stone = "stone";
inline constexpr std::string_view monster = "monster";
inline constexpr std::string_view ground = "ground";
}  // namespace material

struct ImpactHandler {
  float threshold;  // the piece breaks at an impact force above this
  int points;       // an enemy gives its `myScore` instead
  std::string_view consoleLine;
  bool announcesScore = false;  // in the stages that write enemies' scores
};

inline constexpr ImpactHandler fragilePieceHandler{1.5F, 100, "Material destroyed! Force: "};
inline constexpr ImpactHandler sturdyPieceHandler{2.5F, 50, "Material destroyed! Force2: "};
inline constexpr ImpactHandler fragileMonsterHandler{1.5F, 0, "Monster destroyed! Force: ", true};
inline constexpr ImpactHandler sturdyMonsterHandler{2.5F, 0, "Monster destroyed! Force: "};

struct PieceType {
  engine::ArtEntry art;
  std::string_view myName;
  float density;
  engine::Shape shape;
  std::optional<ImpactHandler> impactHandler{};  // none: it never breaks
  int myScore = 0;
};

// The enemies take their pictures and their outline from the area.
PieceType pieceCatalogue(PieceKind kind, const AreaArtSet& area);

}  // namespace stage
