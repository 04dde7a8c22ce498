/*
 * Runs a Box2D world in fixed steps between the display objects and the game's listeners. Each
 * step lets the bodies follow their objects, advances Box2D, moves the objects to match and only
 * then delivers the contacts logged on the way, so that listeners run while the world is unlocked.
 * A body whose object is gone is destroyed before Box2D steps again.
 */
#include "engine/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/body_state.h"
#include "engine/clock.h"
#include "engine/physics_overlaps.h"

namespace engine {
namespace {

constexpr float stepSeconds = std::chrono::duration<float>(Steps(1)).count();
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

struct Report {
  BodyState* body;
  BodyState* other;
  std::optional<float> impactForce;  // none: the contact has just begun
};

// Box2D is locked while it steps, so what it has to tell is kept for afterwards.
class ContactLog : public b2ContactListener {
 public:
  std::vector<Report> reports;

  void BeginContact(b2Contact* contact) override { add(*contact, std::nullopt); }

  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
    // The largest, not the sum: a piece that lies flat must not suffer more than one on a corner.
    const float* impulses = impulse->normalImpulses;
    add(*contact, *std::max_element(impulses, impulses + impulse->count));
  }

 private:
  // Logs the contact once from each side, so that both bodies' listeners can hear of it.
  void add(b2Contact& contact, std::optional<float> impactForce) {
    BodyState* first = &BodyState::of(*contact.GetFixtureA()->GetBody());
    BodyState* second = &BodyState::of(*contact.GetFixtureB()->GetBody());
    reports.push_back({first, second, impactForce});
    reports.push_back({second, first, impactForce});
  }
};

// The object is checked at delivery, because a listener called for an earlier report may have
// removed it.
void deliver(const Report& report) {
  const BodyState& body = *report.body;
  if (report.impactForce) {
    if (body.impactListener && body.object.exists()) body.impactListener(*report.impactForce);
  } else if (body.collisionListener && body.object.exists()) {
    body.collisionListener(Body(report.other->shared_from_this()));
  }
}

}  // namespace

class PhysicsWorld::Simulation {
 public:
  explicit Simulation(Point gravity) : world_({gravity.x, gravity.y}) {
    world_.SetAllowSleeping(false);
    world_.SetContactListener(&log_);
  }

  Body addBody(const DisplayObject& object, const BodyDefinition& definition) {
    return Body(bodies_.emplace_back(std::make_shared<BodyState>(world_, object, definition)));
  }

  void prepare() {
    // Only the first call gets past here, so bodies added later are not slid apart.
    if (std::exchange(prepared_, true)) return;
    followObjects();
    separateOverlaps(world_);
    moveObjects();
  }

  const std::vector<Report>& step() {
    prepare();
    followObjects();
    log_.reports.clear();
    world_.Step(stepSeconds, velocityIterations, positionIterations);
    moveObjects();
    return log_.reports;
  }

 private:
  void followObjects() {
    for (auto& state : bodies_) {
      if (state->object.exists()) {
        state->followObject();
      } else {
        // The Box2D body goes first, while the state still holds the pointer to it.
        world_.DestroyBody(state->body);
        state.reset();
      }
    }
    std::erase(bodies_, nullptr);
  }

  void moveObjects() {
    for (const auto& state : bodies_) state->moveObject();
  }

  // Declared before world_, so that it is destroyed after the world that keeps its address.
  ContactLog log_;
  b2World world_;
  std::vector<std::shared_ptr<BodyState>> bodies_;
  bool prepared_ = false;
};

void PhysicsWorld::start(Point gravity) {
  simulation_ = std::make_shared<Simulation>(gravity);
  running_ = true;
}

void PhysicsWorld::stop() {
  simulation_.reset();
  running_ = false;
}

Body PhysicsWorld::addBody(const DisplayObject& object, const BodyDefinition& definition) {
  // Before start() and after stop() the caller gets a default Body.
  return simulation_ ? simulation_->addBody(object, definition) : Body();
}

void PhysicsWorld::prepare() {
  if (simulation_) simulation_->prepare();
}

void PhysicsWorld::step() {
  if (!running_ || !simulation_) return;
  // This copy keeps the simulation, and with it the reports being walked through, alive until the
  // loop ends.
  const auto simulation = simulation_;  // a listener may stop the world
  for (const Report& report : simulation->step()) {
    // Checked for each report, so that those left over are skipped once a listener has paused or
    // stopped the world.
    if (running_) deliver(report);
  }
}

}  // namespace engine
