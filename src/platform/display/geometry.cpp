/*
 * Box and matrix arithmetic behind placing, measuring and hit testing. Boxes are built up with
 * `include` from an empty start, and `applyTurned` uses that to enclose a box that was rotated or
 * skewed.
 */
#include "platform/display/geometry.hpp"

#include <algorithm>
#include <cmath>

Bounds Bounds::centred(Size size) { return at(-size.width / 2, -size.height / 2, size.width, size.height); }

Bounds Bounds::at(double left, double top, double width, double height) {
  return {left, top, left + width, top + height};
}

bool Bounds::contains(Point point) const {
  return point.x >= xMin && point.x <= xMax && point.y >= yMin && point.y <= yMax;
}

bool Bounds::contains(const Bounds& other) const {
  return other.xMin >= xMin && other.xMax <= xMax && other.yMin >= yMin && other.yMax <= yMax;
}

void Bounds::include(Point point) { include(Bounds{point.x, point.y, point.x, point.y}); }

void Bounds::include(const Bounds& other) {
  // An empty box may still have finite, crossed sides, which would otherwise stretch this one.
  if (other.isEmpty()) return;
  *this = {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
           std::max(yMax, other.yMax)};
}

// Boxes that lie apart give crossed sides, which `isEmpty` recognises.
Bounds Bounds::intersection(const Bounds& other) const {
  return {std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
          std::min(yMax, other.yMax)};
}

// After a turn any corner may be the outermost, so all four are mapped.
Bounds Matrix::applyTurned(const Bounds& bounds) const {
  Bounds mapped;
  if (bounds.isEmpty()) return mapped;
  mapped.include(apply(Point{bounds.xMin, bounds.yMin}));
  mapped.include(apply(Point{bounds.xMax, bounds.yMax}));
  mapped.include(apply(Point{bounds.xMin, bounds.yMax}));
  mapped.include(apply(Point{bounds.xMax, bounds.yMin}));
  return mapped;
}

Matrix Matrix::inverse() const {
  const double det = a * d - b * c;
  if (std::abs(det) < 1e-18) return {0, 0, 0, 0, 1e9, 1e9};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

// The root of the area factor: scales of 2 and 8 give 4.
double Matrix::scale() const { return std::sqrt(std::abs(a * d - b * c)); }
