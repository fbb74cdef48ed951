/*
 * Works out which war roads to draw and how each one looks, with plain arithmetic and no drawing.
 * Relations become road plans; the times of a plan become a share of the march; that share and the
 * two cities become marks, arrow and troops. The resulting angle then picks the troops' picture,
 * which relies on straight roads giving exact angles.
 */
#include "scene/active/allianceWar/screens/roadLayout.hpp"

#include <cmath>
#include <numbers>
#include <optional>

namespace allianceWar {
namespace {

constexpr double stop = 100, firstMark = 100, markGap = 20, markBack = 10, attackArrowAt = 90;

}  // namespace

double marchShare(int64_t now, int64_t declaredAt, int64_t warStart) {
  // This also avoids a division by zero. Otherwise a war declared at 100 and starting at 300 gives
  // 0.25 at 150.
  if (warStart <= declaredAt) return 1;
  return static_cast<double>(now - declaredAt) / static_cast<double>(warStart - declaredAt);
}

RoadLayout layRoad(RoadKind kind, Point a, Point b, double share) {
  RoadLayout road;
  const double dx = b.x - a.x, dy = b.y - a.y;
  road.length = std::hypot(dx, dy) - stop;
  // A vertical road is set by hand, as dy / dx would divide by zero. The arctangent covers only
  // the right half, so a road to the left is turned by 180: dx -100 and dy 100 give -45, then 135.
  road.angle = dx == 0 ? (dy < 0 ? -90 : 90) : std::atan(dy / dx) * 180 / std::numbers::pi;
  if (dx < 0) road.angle += 180;

  const bool isAttack = kind == RoadKind::attack;
  // For cities 400 apart the length is 300, and `next` runs from 100 to 300. At share 0.5 an
  // attack has travel 100 and greys the marks from 200 on; a defence has travel 200 and greys
  // those below 200. Both then put their troops at 200.
  const double travel = (road.length - stop) * share + (isAttack ? 0 : stop);
  double next = firstMark;
  for (; next <= road.length; next += markGap) {
    const bool isGrey = isAttack ? road.length - travel <= next : next < travel;
    road.marks.push_back({next - markBack, isGrey});
  }
  road.arrowAt = isAttack ? attackArrowAt : next;
  road.arrowTurn = isAttack ? 180 : 0;
  // This holds when no mark ends the search below. An attack of length 310 at share 0 greys
  // nothing, as its last mark is at 300, so its troops stand at 320.
  road.troopsAt = next;
  for (const RoadMark& mark : road.marks) {
    if (mark.isGrey == isAttack) {
      road.troopsAt = mark.distance + markBack;
      break;
    }
  }
  return road;
}

TroopsLook troopsLook(RoadKind kind, double angle) {
  const bool isAttack = kind == RoadKind::attack;
  // The attack walks back along the road, so its sheets face the other way.
  const auto look = [isAttack](const char* direction, bool attackMirrored, const char* defenceDirection,
                               bool defenceMirrored) {
    return isAttack ? TroopsLook{direction, attackMirrored} : TroopsLook{defenceDirection, defenceMirrored};
  };
  // The exact comparisons work because layRoad gives exactly 0, 90, 180 or -90 for straight roads.
  // They must stay before the ranges, which would otherwise take these angles in.
  if (angle == 0) return look("right", true, "right", false);
  if (angle == 90) return look("top", false, "bottom", false);
  if (angle == 180) return look("right", false, "right", true);
  if (angle == -90) return look("bottom", false, "top", false);
  if (angle < 0) return look("bottomRight", true, "topRight", false);
  if (angle < 90) return look("topRight", true, "bottomRight", false);
  if (angle < 180) return look("topRight", false, "bottomRight", true);
  return look("bottomRight", false, "topRight", true);
}

std::vector<RoadPlan> planRoads(const std::map<int, AllianceInfo>& alliancesByPosition,
                                const std::map<AllianceKey, int>& sums, const Relations& relations) {
  const auto declaredAt = [&relations](const AllianceKey& other, RoadKind kind) -> std::optional<int64_t> {
    for (const Relation& relation : relations[kind == RoadKind::attack ? 0 : 1])
      if (relation.other == other) return relation.declaredAt;
    return std::nullopt;
  };
  std::vector<RoadPlan> plans;
  const auto add = [&](int position, const AllianceInfo& info, RoadKind kind, Point shift) {
    // A relation sum without a matching entry in its list gives no road, since there is no time to
    // measure the march from.
    if (const auto at = declaredAt(info.key, kind))
      plans.push_back({.kind = kind, .otherPosition = position, .shift = shift, .declaredAt = *at});
  };
  for (const auto& [position, info] : alliancesByPosition) {
    const auto sum = sums.find(info.key);
    if (sum == sums.end()) continue;
    if (sum->second == 1) add(position, info, RoadKind::attack, {});
    if (sum->second == 2) add(position, info, RoadKind::defence, {});
    if (sum->second == 3) {
      add(position, info, RoadKind::attack, {-12, -12});
      add(position, info, RoadKind::defence, {12, 12});
    }
  }
  return plans;
}

}  // namespace allianceWar
