#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <type_traits>
#include <utility>

namespace mathlib {

// A count of a unit in a smaller one (minutes in seconds, seconds in milliseconds), held at the ends of the
// range: an absurd answer reads as forever, never as an overflow.
inline int64_t scaled(int64_t count, int64_t unit) {
  int64_t product = 0;
  if (!__builtin_mul_overflow(count, unit, &product)) return product;
  using Limits = std::numeric_limits<int64_t>;
  return (count < 0) == (unit < 0) ? Limits::max() : Limits::min();
}

// A time and a span after it, likewise held at the ends.
inline int64_t added(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  using Limits = std::numeric_limits<int64_t>;
  return b > 0 ? Limits::max() : Limits::min();
}

// What is left of `a` after `b`, likewise held at the ends.
inline int64_t subtracted(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  using Limits = std::numeric_limits<int64_t>;
  return b < 0 ? Limits::max() : Limits::min();
}

// The size of `value` without its sign.
inline int64_t magnitude(int64_t value) {
  // The smallest value's size has no positive twin: it holds at the top.
  if (value == std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::max();
  return value < 0 ? -value : value;
}

// The place of `value` in a cycle of `count` places (above 0), counted from 0 whatever the sign of `value`,
// as the rules count in a cycle: a damaged negative id still lands on one of the places.
inline int64_t wrapped(int64_t value, int64_t count) {
  const int64_t rest = value % count;
  return rest < 0 ? rest + count : rest;
}

// The sums and products above are of whole numbers: a fraction must pass through `wholeOf` first, so that its
// rounding is chosen where it is read and not cut silently here.
template <class A, class B>
  requires std::is_floating_point_v<A> || std::is_floating_point_v<B>
int64_t scaled(A, B) = delete;
template <class A, class B>
  requires std::is_floating_point_v<A> || std::is_floating_point_v<B>
int64_t added(A, B) = delete;
template <class A, class B>
  requires std::is_floating_point_v<A> || std::is_floating_point_v<B>
int64_t subtracted(A, B) = delete;
template <class A>
  requires std::is_floating_point_v<A>
int64_t magnitude(A) = delete;

// A whole number of type T from a floating one, held at the ends of T's range (and 0 for not a number).
template <class T = int64_t>
T wholeOf(double value) {
  static_assert(std::is_signed_v<T> && std::is_integral_v<T> && sizeof(T) <= sizeof(int64_t));
  if (std::isnan(value)) return 0;
  using Limits = std::numeric_limits<T>;
  // 2^63 itself is out of range, so the top of int64_t is the largest double below it.
  constexpr double top = sizeof(T) < sizeof(int64_t) ? double(Limits::max()) : 9223372036854774784.0;
  constexpr double bottom = sizeof(T) < sizeof(int64_t) ? double(Limits::min()) : -top;
  return static_cast<T>(std::clamp(value, bottom, top));
}

// An integer held within T's range.
template <class T>
T heldTo(int64_t value) {
  static_assert(std::is_signed_v<T> && std::is_integral_v<T>);
  using Limits = std::numeric_limits<T>;
  return static_cast<T>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

// The id `by` away from `id`, where the ids of a list are numbered one after another (the round before, the
// row after), or none where that leaves T: an id is a name, and the last of its type has none after it.
template <class T>
std::optional<T> shiftedID(T id, int64_t by) {
  static_assert(std::is_signed_v<T> && std::is_integral_v<T>);
  int64_t shifted = 0;
  if (__builtin_add_overflow(int64_t{id}, by, &shifted) || !std::in_range<T>(shifted)) return std::nullopt;
  return static_cast<T>(shifted);
}

// The rest is for any point type with `x` and `y`.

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
