#pragma once

#include "platform/display/node.hpp"

// White until it is given a fill colour.
class Shape : public Handle<Shape> {
 public:
  Shape setStroke(double width, Color color) const;
};

Shape newRect(double width, double height);
Shape newRoundedRect(double width, double height, double radius);
Shape newCircle(double radius);
// Stands at its first point; drawn with the stroke, 1 point and white by default.
Shape newLine(const std::vector<Point>& points);
