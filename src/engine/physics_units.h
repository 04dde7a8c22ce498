// How points become the metres of the physics world. For the physics source files alone.
//
// The scale decides every mass, and with it the size of every impulse. At 40 points to the metre,
// two steps a frame, a tower's own weight stays well under what breaks it, and a shot well over.
#pragma once

#include <box2d/b2_math.h>

#include "engine/geometry.h"

namespace engine {

inline constexpr float pointsPerMetre = 40;

inline b2Vec2 toMetres(Point point) { return {point.x / pointsPerMetre, point.y / pointsPerMetre}; }
inline Point toPoints(b2Vec2 metres) { return Point{metres.x, metres.y} * pointsPerMetre; }

}  // namespace engine
