#include "engine/physics_overlaps.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics_units.h"

namespace engine {
namespace {

// In small moves, no body is pushed through a thin one.
constexpr float longestMove = 1 / pointsPerMetre;
// Box2D leaves resting bodies this far inside each other's skins, so that they stay in touch.
constexpr float restingDepth = b2_linearSlop;
constexpr float tolerance = 0.01F / pointsPerMetre;
// Ends the search for a body that is wedged between static ones.
constexpr int mostPasses = 2000;

struct Overlap {
  b2Vec2 normal;  // from the first body to the second
  float depth;
};

const b2Shape& shapeOf(const b2Body& body) { return *body.GetFixtureList()->GetShape(); }

bool areNear(const b2Body& first, const b2Body& second) {
  return b2TestOverlap(first.GetFixtureList()->GetAABB(0), second.GetFixtureList()->GetAABB(0));
}

std::optional<Overlap> findOverlap(const b2Body& first, const b2Body& second) {
  if (!areNear(first, second)) return std::nullopt;
  const auto asPolygon = [](const b2Body& body) {
    return dynamic_cast<const b2PolygonShape*>(&shapeOf(body));
  };
  const auto asCircle = [](const b2Body& body) {
    return dynamic_cast<const b2CircleShape*>(&shapeOf(body));
  };
  if (asCircle(first) && asPolygon(second)) {
    auto overlap = findOverlap(second, first);
    if (overlap) overlap->normal = -overlap->normal;
    return overlap;
  }

  const b2Transform& atFirst = first.GetTransform();
  const b2Transform& atSecond = second.GetTransform();
  b2Manifold manifold{};
  if (asPolygon(second)) {
    b2CollidePolygons(&manifold, asPolygon(first), atFirst, asPolygon(second), atSecond);
  } else if (asPolygon(first)) {
    b2CollidePolygonAndCircle(&manifold, asPolygon(first), atFirst, asCircle(second), atSecond);
  } else {
    b2CollideCircles(&manifold, asCircle(first), atFirst, asCircle(second), atSecond);
  }
  if (manifold.pointCount == 0) return std::nullopt;

  b2WorldManifold contact{};
  contact.Initialize(&manifold, atFirst, shapeOf(first).m_radius, atSecond,
                     shapeOf(second).m_radius);
  const float depth =
      -*std::min_element(contact.separations, contact.separations + manifold.pointCount) -
      restingDepth;
  if (depth <= tolerance) return std::nullopt;
  return Overlap{contact.normal, depth};
}

bool isFixed(const b2Body& body) { return body.GetType() != b2_dynamicBody; }

void shift(b2Body& body, b2Vec2 move) {
  body.SetTransform(body.GetPosition() + move, body.GetAngle());
}

void easeApart(b2Body& earlier, b2Body& later, const Overlap& overlap) {
  const b2Vec2 move = std::min(overlap.depth, longestMove) * overlap.normal;
  const bool stacked = std::abs(move.y) > std::abs(move.x);
  if (isFixed(earlier)) {
    shift(later, move);
  } else if (isFixed(later)) {
    shift(earlier, -move);
  } else if (stacked) {
    const bool laterIsUpper = later.GetPosition().y <= earlier.GetPosition().y + tolerance;
    shift(laterIsUpper ? later : earlier, move.y < 0 ? move : -move);
  } else {
    const float laterShare = earlier.GetMass() / (earlier.GetMass() + later.GetMass());
    shift(later, laterShare * move);
    shift(earlier, (laterShare - 1) * move);
  }
}

using Pair = std::pair<b2Body*, b2Body*>;  // the earlier made, the later made

void separate(const std::vector<Pair>& pairs) {
  bool moved = true;
  for (int pass = 0; moved && pass < mostPasses; ++pass) {
    moved = false;
    for (const auto& [earlier, later] : pairs) {
      if (const auto overlap = findOverlap(*earlier, *later)) {
        easeApart(*earlier, *later, *overlap);
        moved = true;
      }
    }
  }
}

}  // namespace

void separateOverlaps(b2World& world) {
  std::vector<Pair> all;
  for (b2Body* later = world.GetBodyList(); later; later = later->GetNext()) {
    for (b2Body* earlier = later->GetNext(); earlier; earlier = earlier->GetNext()) {
      if (!isFixed(*earlier) || !isFixed(*later)) all.emplace_back(earlier, later);
    }
  }
  std::reverse(all.begin(), all.end());  // Box2D lists the latest body first

  // At first only the pairs that were built on each other. Otherwise a post on its way up out of
  // the ground would pick up whatever overhangs it.
  std::vector<Pair> asBuilt;
  std::ranges::copy_if(all, std::back_inserter(asBuilt), [](const Pair& pair) {
    return findOverlap(*pair.first, *pair.second).has_value();
  });
  separate(asBuilt);
  separate(all);
}

}  // namespace engine
