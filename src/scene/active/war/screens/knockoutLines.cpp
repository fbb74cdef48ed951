/*
 * Draws the bracket's connectors in the plain style and restyles a winner's line, raising it so
 * that plain lines sharing its stretch cannot cover it.
 */
#include "scene/active/war/screens/knockoutLines.hpp"

#include "scene/active/war/screens/knockoutTabs.hpp"

namespace war {

Shape addLine(Node parent, const std::vector<Point>& points, double width) {
  return parent.add(newLine(points)).setStroke(width, knockoutFabs().color("lineShade"));
}

void markLine(Shape line) {
  const PrefabModule look = knockoutFabs();
  line.toFront().as<Shape>().setStroke(look.number("markedLineWidth"), look.color("markedLineShade"));
}

}  // namespace war
