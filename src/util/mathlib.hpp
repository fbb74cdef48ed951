#pragma once

#include <cmath>
#include <numbers>

// For any point type with `x` and `y`.
namespace mathlib {

template <class P>
P pSub(const P& a, const P& b) {
  return {a.x - b.x, a.y - b.y};
}

template <class P>
double pGetDistance(const P& a, const P& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The direction of a - b in degrees, above -180 and up to 180; y grows downwards.
template <class P>
double pGetAngle(const P& a, const P& b) {
  const double degrees = std::atan2(a.y - b.y, a.x - b.x) * 180 / std::numbers::pi;
  return degrees <= -180 ? 180 : degrees;
}

}  // namespace mathlib
