// Parts the bodies that were made inside each other. For the physics source files alone.
//
// Box2D corrects a deep overlap at its contact points, which tilts uprights and fells towers before
// anybody has fired. Sliding the bodies apart beforehand, without turning them, keeps what was
// built.
#pragma once

class b2World;

namespace engine {

void separateOverlaps(b2World& world);

}  // namespace engine
