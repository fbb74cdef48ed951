#pragma once

#include <functional>

#include "platform/display/geometry.hpp"
#include "scene/active/whiteReligion/model/config.hpp"

// What one plate of the route map shows around the player's level, worked out before anything is drawn.
namespace whiteReligion {

constexpr double tierHeight = 200;

struct Window {
  int route = 0, level = 0, maxLevel = 0;  // level: the player's
};

struct BuiltPoint {
  const PlatePoint* row = nullptr;
  int tier = 0, level = 0;
  int64_t id = 0;
  Point at;                      // after the top plate has closed up
  bool isMarkHidden = false;     // the level three ahead keeps its place unseen
  std::optional<double> labelY;  // the first point of a tier carries the tier's distance
  std::vector<int> nextPlate;    // a top-tier point's targets on the plate above
};

struct PlateBuild {
  std::vector<BuiltPoint> points;  // top tier first
  double height = 0;
};

// `links` is the table to the plate above, none on the last plate.
PlateBuild buildPlate(const Plate& plate, int plateIndex, bool isTopOfWindow, bool isLastPlate,
                      const std::map<int, std::vector<int>>* links, const Window& window);

// Dashes of a link inside a plate, from the upper point towards the lower.
std::vector<Point> inPlateDashes(Point from, Point to);
// Dashes of a link to the plate above, from the lower point up to 15 short of the upper.
std::vector<Point> crossPlateDashes(Point lower, Point upper);
// The direction of a - b in degrees, y growing downwards.
double angleOf(Point a, Point b);

}  // namespace whiteReligion
