/*
 * Works out which points of a plate to draw around the player's level, and where the dashes
 * between linked points go. buildPlate picks and places the points and notes which points of the
 * next plate the top tier leads to; the dash functions turn two positions into evenly spaced dots.
 * It is plain calculation without shared state, in coordinates whose y grows downwards.
 */
#include "scene/active/whiteReligion/model/routePlates.hpp"

#include <cmath>
#include <numbers>

#include "scene/active/whiteReligion/model/routeMap.hpp"

namespace whiteReligion {
namespace {

constexpr double dashStep = 12, crossGap = 15;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

PlateBuild buildPlate(const Plate& plate, int plateIndex, bool isTopOfWindow, bool isLastPlate,
                      const std::map<int, std::vector<int>>* links, const Window& window) {
  PlateBuild build;
  if (plate.points.empty()) return build;
  const int topTier = plate.points.back().pointNo / 10;
  int hidden = 0, lastTier = -1;
  // Runs from the highest tier down, which the break depends on: once a level is too low, the
  // remaining ones are too. At window level 5, levels 2 to 8 are built, 8 with its mark hidden.
  for (auto row = plate.points.rbegin(); row != plate.points.rend(); ++row) {
    const int tier = row->pointNo / 10;
    const int level = computeLevel(plateIndex, tier);
    if (level < window.level - 3) break;
    const bool isNewTier = tier != lastTier;
    lastTier = tier;
    if (level > window.level + 3) {
      if (isNewTier) ++hidden;
      continue;
    }
    // row points into the plate, which therefore has to outlive the build.
    BuiltPoint point{.row = &*row,
                     .tier = tier,
                     .level = level,
                     .id = getPointID(window.route, plateIndex, level, row->pointNo),
                     .at = {row->x, row->y},
                     .isMarkHidden = level > window.level + 2};
    if (isNewTier) {
      point.labelY = isLastPlate ? row->y : (topTier - tier) * tierHeight + 100;
      build.height = tierHeight * (topTier - tier + 1);
    }
    // Closes the gap left by tiers hidden above the window: on a plate that isn't the last, with
    // topTier 4 and one tier hidden, tier 3 gets its label at 100 instead of tierHeight + 100.
    if (isTopOfWindow) {
      point.at.y -= hidden * tierHeight;
      if (point.labelY && hidden > 0) point.labelY = 100 + (topTier - hidden - tier) * tierHeight;
      build.height = (topTier - hidden) * tierHeight;
      if (isLastPlate && window.level == window.maxLevel - 4) {
        point.at.y -= 400;
      } else if (isLastPlate) {
        build.height = 600;
      }
    }
    if (tier == topTier && links) {
      const auto targets = links->find(row->pointNo % 10);
      if (targets != links->end()) point.nextPlate = targets->second;
    }
    build.points.push_back(std::move(point));
  }
  return build;
}

double angleOf(Point a, Point b) { return std::atan2(a.y - b.y, a.x - b.x) * 180 / std::numbers::pi; }

std::vector<Point> inPlateDashes(Point from, Point to) {
  const double distance = std::hypot(to.x - from.x, to.y - from.y);
  const int count = int(std::ceil(distance / dashStep));
  // Equal points would divide by zero below. A distance of 30 gives 3 dashes, 10 apart.
  if (count == 0) return {};
  // Takes the second point as the upper end; the dashes run down from it and stop one step short
  // of the lower one.
  const bool upperIsRight = std::abs(angleOf(to, from)) < 90;
  const double sx = std::abs(to.x - from.x) / count, sy = std::abs(to.y - from.y) / count;
  const double top = std::min(to.y, from.y);
  std::vector<Point> dashes;
  for (int i = 0; i < count; ++i) {
    const double x = upperIsRight ? std::max(to.x, from.x) - sx * i : std::min(to.x, from.x) + sx * i;
    dashes.push_back({x, top + sy * i});
  }
  return dashes;
}

std::vector<Point> crossPlateDashes(Point lower, Point upper) {
  const double distance = std::hypot(lower.x - upper.x, lower.y - upper.y);
  // A distance of 100 leaves 85 after the gap, so 8 dashes; 15 or less gives none.
  const int count = int(std::ceil((distance - crossGap) / dashStep));
  if (count <= 0) return {};
  const double angle = angleOf(lower, upper);
  const bool isRight = angle < 90;
  const double turn = radians(isRight ? angle : 180 - angle);
  const double sx = (std::abs(lower.x - upper.x) - crossGap * std::cos(turn)) / count;
  // The climb is tierHeight less the gap's share, not the difference between the two y values.
  const double sy = (tierHeight - crossGap * std::sin(turn)) / count;
  std::vector<Point> dashes;
  for (int i = 0; i < count; ++i) {
    const double x = isRight ? std::max(lower.x, upper.x) - sx * i : std::min(lower.x, upper.x) + sx * i;
    dashes.push_back({x, lower.y - sy * i});
  }
  return dashes;
}

}  // namespace whiteReligion
