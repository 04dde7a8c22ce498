/*
 * Builds a Box2D body from a definition and keeps it in step with its display object. The state
 * remembers the centre and rotation on which the two last agreed: an object that has left them
 * moves the body, and a simulated body moves its object and renews them. A pointer in the body's
 * user data leads back to the state.
 */
#include "engine/body_state.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>

#include "engine/physics_units.h"

namespace engine {
namespace {

b2PolygonShape toPolygon(const ShapePolygon& corners) {
  std::array<b2Vec2, std::tuple_size_v<ShapePolygon>> vertices;
  std::ranges::transform(corners, vertices.begin(), toMetres);
  b2PolygonShape polygon;
  polygon.Set(vertices.data(), vertices.size());
  return polygon;
}

void addFixture(b2Body& body, const BodyDefinition& definition, Size objectSize) {
  b2FixtureDef fixture;
  fixture.density = definition.density;
  fixture.friction = definition.friction;
  fixture.restitution = definition.bounce;

  // The fixture definition holds only a pointer, so both shapes must outlive the branches below,
  // until CreateFixture clones the chosen one.
  b2CircleShape circle;
  b2PolygonShape polygon;
  if (const auto* round = std::get_if<Circle>(&definition.shape)) {
    circle.m_radius = round->radius / pointsPerMetre;
    fixture.shape = &circle;
  } else {
    const auto* corners = std::get_if<ShapePolygon>(&definition.shape);
    polygon = toPolygon(corners ? *corners : boxShape(objectSize.width, objectSize.height));
    fixture.shape = &polygon;
  }
  body.CreateFixture(&fixture);
}

b2Body* createBody(b2World& world, BodyState& state, const BodyDefinition& definition) {
  b2BodyDef outline;
  outline.type = toBox2d(definition.type);
  outline.position = toMetres(state.object.centre());
  outline.angle = toRadians(state.object->rotation);
  outline.bullet = definition.isFast;
  outline.userData.pointer = std::bit_cast<std::uintptr_t>(&state);
  b2Body* body = world.CreateBody(&outline);
  addFixture(*body, definition, state.object.size());
  return body;
}

}  // namespace

// The body is made last because createBody reads the object out of this half-built state. Its
// address goes into the body, so the state must not move in memory while the body lives.
BodyState::BodyState(b2World& world, const DisplayObject& shown, const BodyDefinition& definition)
    : object(shown),
      myName(definition.myName),
      agreedCentre(shown.centre()),
      agreedRotation(shown->rotation),
      body(createBody(world, *this, definition)) {}

BodyState& BodyState::of(b2Body& body) {
  return *std::bit_cast<BodyState*>(body.GetUserData().pointer);
}

void BodyState::followObject() {
  const Point centre = object.centre();
  const float rotation = object->rotation;
  // Comparing floats exactly works because moveObject writes the same values to both sides; the
  // body is thus left alone unless the game moved the object.
  if (centre == agreedCentre && rotation == agreedRotation) return;
  body->SetTransform(toMetres(centre), toRadians(rotation));
  agreedCentre = centre;
  agreedRotation = rotation;
}

void BodyState::moveObject() {
  // A position is the centre only under the centre reference, so a static object placed by another
  // point is not overwritten.
  if (body->GetType() != b2_dynamicBody) return;
  Appearance& appearance = *object;
  appearance.position = agreedCentre = toPoints(body->GetPosition());
  appearance.rotation = agreedRotation = toDegrees(body->GetAngle());
}

}  // namespace engine
