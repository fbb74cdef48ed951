#pragma once

#include <vector>

#include "platform/display/shape.hpp"

// The connectors of the bracket, and the mark of the one who went on.
namespace war {

Shape addLine(Node parent, const std::vector<Point>& points, double width);
void markLine(Shape line);

}  // namespace war
