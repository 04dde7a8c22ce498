// Points, sizes and transforms. Lengths are in points with y growing downward; angles are in
// degrees, clockwise.
#pragma once

#include <cmath>
#include <numbers>

namespace engine {

struct Point {
  float x = 0;
  float y = 0;

  // Compares the floats exactly, with no tolerance for rounding.
  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Point operator/(Point a, float factor) { return {a.x / factor, a.y / factor}; }
};

struct Size {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
  Point topLeft;
  Size size;

  friend constexpr bool operator==(Rect, Rect) = default;
};

constexpr Point centreOf(Rect rect) {
  return rect.topLeft + Point{rect.size.width, rect.size.height} / 2;
}

// The inverse of centreOf: a centre of {50, 50} and a size of {20, 10} give a top left of {40,
// 45}.
constexpr Rect rectAround(Point centre, Size size) {
  return {centre - Point{size.width, size.height} / 2, size};
}

constexpr float toRadians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }

inline float length(Point vector) { return std::hypot(vector.x, vector.y); }

inline Point rotated(Point vector, float degrees) {
  // No turn returns the vector exactly as it came, without trigonometry.
  if (degrees == 0) return vector;
  const float cosine = std::cos(toRadians(degrees));
  const float sine = std::sin(toRadians(degrees));
  // As y grows downward, a positive angle turns clockwise: {1, 0} turned by 90 degrees becomes
  // about {0, 1}, which points down.
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

// Leads from an inner frame of reference to an outer one: scale, then turn, then shift.
struct Transform {
  Point origin;
  float rotation = 0;
  float scale = 1;

  Point toOuter(Point inner) const { return origin + rotated(inner * scale, rotation); }
  // Undoes toOuter in reverse order: shift, turn, scale. The scale must not be zero, since it
  // divides here.
  Point toInner(Point outer) const { return rotated(outer - origin, -rotation) / scale; }

  // Applies the right-hand transform first, so the order matters. Adding angles and multiplying
  // scales is enough because the scale is the same along both axes.
  friend Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.toOuter(inner.origin), outer.rotation + inner.rotation,
            outer.scale * inner.scale};
  }
};

}  // namespace engine
