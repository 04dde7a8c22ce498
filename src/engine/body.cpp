/*
 * Passes the game's calls on to the Box2D body behind a handle. Each method locks the weak pointer
 * for the length of its call; once the state is gone it changes nothing, and the name comes back
 * empty. Only a force looks at the display object first.
 */
#include "engine/body.h"

#include "engine/body_state.h"
#include "engine/clock.h"
#include "engine/physics_units.h"

namespace engine {

std::string_view Body::myName() const {
  const auto state = state_.lock();
  return state ? state->myName : std::string_view();
}

void Body::setType(BodyType type) const {
  if (const auto state = state_.lock()) state->body->SetType(toBox2d(type));
}

void Body::setActive(bool active) const {
  if (const auto state = state_.lock()) state->body->SetEnabled(active);
}

void Body::setVelocity(Point pointsPerSecond) const {
  if (const auto state = state_.lock()) state->body->SetLinearVelocity(toMetres(pointsPerSecond));
}

void Body::applyForce(Point force, Point at) const {
  const auto state = state_.lock();
  if (!state) return;
  // The impulse turns the body by its distance from the body's centre, so the body must first
  // stand where its object now is.
  state->followObject();
  // Box2D forgets a force after one step, which is only half a frame; an impulse gives it all.
  const Point impulse = force * std::chrono::duration<float>(Frames(1)).count();
  // A force of 30 over a frame of 1/30 s is an impulse of 1. The last argument wakes a sleeping
  // body, which would otherwise ignore it.
  state->body->ApplyLinearImpulse({impulse.x, impulse.y}, toMetres(at), true);
}

void Body::onCollision(CollisionListener listener) const {
  if (const auto state = state_.lock()) state->collisionListener = std::move(listener);
}

void Body::onImpact(ImpactListener listener) const {
  if (const auto state = state_.lock()) state->impactListener = std::move(listener);
}

}  // namespace engine
