#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/display/geometry.hpp"
#include "scene/active/allianceWar/rules/rows.hpp"

// A war road between two main cities, as arithmetic: its marks, its arrow and where its troops stand. An
// attack's troops leave the own city (B) for the other (A); a defence's come from A toward B.
namespace allianceWar {

enum class RoadKind { attack = 1, defence = 2 };

struct RoadMark {
  double distance = 0;  // from A, along the road
  bool isGrey = false;  // already marched
  bool operator==(const RoadMark&) const = default;
};

struct RoadLayout {
  double length = 0;  // the road stops this short of B
  double angle = 0;   // degrees, clockwise from the x axis, from −90 up to 270
  std::vector<RoadMark> marks;
  double arrowAt = 0, arrowTurn = 0;
  double troopsAt = 0;
};

// From the declaration to the war start, 0 to 1; 1 where the two are one.
double marchShare(int64_t now, int64_t declaredAt, int64_t warStart);
RoadLayout layRoad(RoadKind kind, Point a, Point b, double share);

// The facing of the troops' sheets for a road at that angle.
struct TroopsLook {
  std::string direction;
  bool isMirrored = false;
  bool operator==(const TroopsLook&) const = default;
};
TroopsLook troopsLook(RoadKind kind, double angle);

// One road to draw, between the own main city and another alliance's.
struct RoadPlan {
  RoadKind kind = RoadKind::attack;
  int otherPosition = 0;
  Point shift;  // two roads between the same cities stand apart
  int64_t declaredAt = 0;
  bool operator==(const RoadPlan&) const = default;
};

// By relation sum: 1 an attack road, 2 a defence road, 3 both. Each road takes its time from its own list,
// the attack from the own declarations and the defence from those against the own alliance.
std::vector<RoadPlan> planRoads(const std::map<int, AllianceInfo>& alliancesByPosition,
                                const std::map<AllianceKey, int>& sums, const Relations& relations);

}  // namespace allianceWar
