#include "scene/active/war/screens/knockoutLines.hpp"

namespace war {
namespace {

constexpr Color plain = Color::hex(0x8A7A5A), marked = Color::hex(0xFFEA00);
constexpr double markedWidth = 3;

}  // namespace

Shape addLine(Node parent, const std::vector<Point>& points, double width) {
  return parent.add(newLine(points)).setStroke(width, plain);
}

void markLine(Shape line) { line.toFront().as<Shape>().setStroke(markedWidth, marked); }

}  // namespace war
