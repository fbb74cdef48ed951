#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

// The canvas, in points, and its centre.
constexpr double _W = 750, _H = 1334, _MW = _W / 2, _MH = _H / 2;

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Size {
  double width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

// Empty until it is given something to hold.
struct Bounds {
  static constexpr double far = std::numeric_limits<double>::infinity();
  double xMin = far, yMin = far, xMax = -far, yMax = -far;

  static Bounds centred(Size size);
  static Bounds at(double left, double top, double width, double height);

  bool operator==(const Bounds&) const = default;
  bool isEmpty() const { return !(xMin <= xMax && yMin <= yMax); }
  double width() const { return isEmpty() ? 0 : xMax - xMin; }
  double height() const { return isEmpty() ? 0 : yMax - yMin; }
  Point centre() const { return pointAt({0.5, 0.5}); }
  Point pointAt(Point fraction) const {
    return isEmpty() ? Point{} : Point{xMin + fraction.x * width(), yMin + fraction.y * height()};
  }
  // Edges count as inside.
  bool contains(Point point) const;
  bool contains(const Bounds& other) const;
  void include(Point point);
  void include(const Bounds& other);
  Bounds intersection(const Bounds& other) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales, then turns clockwise, then moves.
  static Matrix placing(Point position, double degrees = 0, double xScale = 1, double yScale = 1) {
    if (degrees == 0) return {xScale, 0, 0, yScale, position.x, position.y};
    const double radians = degrees * std::numbers::pi / 180, cos = std::cos(radians), sin = std::sin(radians);
    return {cos * xScale, sin * xScale, -sin * yScale, cos * yScale, position.x, position.y};
  }

  bool operator==(const Matrix&) const = default;
  Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
  Matrix operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }
  // Inline when upright, as the drawing of every group asks it.
  Bounds apply(const Bounds& bounds) const {
    if (!isUpright() || bounds.isEmpty()) return applyTurned(bounds);
    const double left = a * bounds.xMin + tx, right = a * bounds.xMax + tx;
    const double top = d * bounds.yMin + ty, bottom = d * bounds.yMax + ty;
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  }
  // A flattened matrix has no inverse: it gives one that sends every point far away.
  Matrix inverse() const;
  double scale() const;
  bool isUpright() const { return b == 0 && c == 0; }

 private:
  Bounds applyTurned(const Bounds& bounds) const;
};
