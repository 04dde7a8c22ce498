// What ties a Box2D body to its display object. For the physics source files alone.
#pragma once

#include <box2d/b2_body.h>

#include "engine/body.h"
#include "engine/display_object.h"

namespace engine {

inline b2BodyType toBox2d(BodyType type) {
  return type == BodyType::dynamicBody ? b2_dynamicBody : b2_staticBody;
}

struct BodyState : std::enable_shared_from_this<BodyState> {
  BodyState(b2World& world, const DisplayObject& shown, const BodyDefinition& definition);

  static BodyState& of(b2Body& body);

  // If the game has moved or turned the object since the two last agreed, puts the body there.
  void followObject();
  // Shows where the simulation has taken the body. A moving body's object stands at its centre.
  void moveObject();

  DisplayObject object;
  std::string_view myName;
  Body::CollisionListener collisionListener;
  Body::ImpactListener impactListener;
  Point agreedCentre;
  float agreedRotation;
  b2Body* body;  // the world's
};

}  // namespace engine
