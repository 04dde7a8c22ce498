// A rigid body, attached to a display object.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <variant>

#include "engine/geometry.h"

namespace engine {

enum class BodyType { staticBody, dynamicBody };

// Shapes lie about the centre of the body's display object.
struct ObjectRectangle {};
struct Circle {
  float radius = 0;
};
using ShapePolygon = std::array<Point, 4>;  // convex
using Shape = std::variant<ObjectRectangle, Circle, ShapePolygon>;

constexpr ShapePolygon boxShape(float left, float top, float right, float bottom) {
  return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

constexpr ShapePolygon boxShape(float width, float height) {
  return boxShape(-width / 2, -height / 2, width / 2, height / 2);
}

struct BodyDefinition {
  BodyType type = BodyType::staticBody;
  float density = 0;
  float friction = 0;
  float bounce = 0;
  Shape shape{};
  bool isFast = false;        // gets continuous collision, so that it passes through nothing
  std::string_view myName{};  // what others learn of it when they meet it
};

struct BodyState;

// A handle. The body goes with its display object or its world; the handle then does nothing.
class Body {
 public:
  using CollisionListener = std::function<void(const Body& other)>;
  using ImpactListener = std::function<void(float force)>;

  Body() = default;
  explicit Body(const std::shared_ptr<BodyState>& state) : state_(state) {}

  std::string_view myName() const;

  void setType(BodyType type) const;
  void setActive(bool active) const;
  void setVelocity(Point pointsPerSecond) const;
  // The force, in the world's own unit, acts for one frame.
  void applyForce(Point force, Point at) const;

  // Listeners run once the step is over, so they may change or remove any body.
  void onCollision(CollisionListener listener) const;  // when a contact begins
  void onImpact(ImpactListener listener) const;        // for each contact in each step

 private:
  std::weak_ptr<BodyState> state_;
};

}  // namespace engine
