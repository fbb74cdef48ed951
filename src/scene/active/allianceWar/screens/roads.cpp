/*
 * Draws the war roads onto a layer that spans all the map's pages. The layer is made first, then
 * filled by a draw that clears what it held, and moved as a whole when the map scrolls. Each road
 * is built flat along the x axis in a group that is turned towards the own city, so the distances
 * from the layout serve directly as x positions.
 */
#include "scene/active/allianceWar/screens/roads.hpp"

#include "cUI/gColor.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "platform/display/image.hpp"
#include "scene/active/allianceWar/screens/mapGeometry.hpp"
#include "scene/active/allianceWar/screens/mapPieces.hpp"
#include "scene/active/allianceWar/screens/roadLayout.hpp"
#include "tools/timelib.hpp"

namespace allianceWar {
namespace {

Node newTroops(Node parent, RoadKind kind, double angle) {
  const TroopsLook look = troopsLook(kind, angle);
  const Node troops = newGroup(parent);
  const auto add = [&](int rank, double scale, Point at) {
    const Sprite sprite = troops.add(gUI::createEffectSprite(
        {.name = concat("allianceWar/dile/", rank, "/", look.direction), .time = 500ms, .loop = 0}));
    // A negative x scale mirrors the sprite, which lets one set of sheets serve both left and
    // right.
    sprite.at(at).setScale(look.isMirrored ? -scale : scale, scale);
  };
  add(1, 1.2, {0, -80});
  add(2, 0.8, {-50, 40});
  add(2, 0.8, {50, 40});
  return troops.setScale(mapFabs().number("troopsScale"));
}

void drawRoad(Node layer, RoadKind kind, Point a, Point b, double share) {
  const RoadLayout road = layRoad(kind, a, b, share);
  const bool isAttack = kind == RoadKind::attack;
  const Node group = newGroup(layer).at(a).setRotation(road.angle);
  const std::string mark = mapFabs().picture(isAttack ? "attackMark" : "defenceMark");
  for (const RoadMark& each : road.marks) {
    const Node picture = group.add(newImage(mark)).at(each.distance, 0);
    if (each.isGrey) gColor::setGray(picture);
  }
  group.add(newImage(mapFabs().picture(isAttack ? "attackArrow" : "defenceArrow")))
      .at(road.arrowAt, 0)
      .setRotation(road.arrowTurn);
  // Turning back by the road's angle keeps the troops upright. The lift is still measured in the
  // turned group, so it moves them square to the road and not straight up the screen.
  newTroops(group, kind, road.angle)
      .at(road.troopsAt, -mapFabs().number("troopsLift"))
      .setRotation(-road.angle);
}

}  // namespace

RoadLayer newRoadLayer(Node parent, int pageCount) {
  const Node container = parent.add(newContainer(pageWidth * std::max(pageCount, 1), pageHeight));
  return {container, newGroup(container), pageCount};
}

void placeRoadLayer(const RoadLayer& layer, double left, double y) {
  // The page count is raised to at least 1 here just as in newRoadLayer, and the two must agree.
  // With 3 pages the container sits 1.5 pages right of `left` and `inner` 1 page back, which
  // leaves `inner` half a page in, at the first page's centre.
  const double halfWidth = pageWidth * std::max(layer.pageCount, 1) / 2;
  layer.container.at(left + halfWidth, y);
  layer.inner.at(pageWidth / 2 - halfWidth, 0);
}

void drawRoads(const AllianceWarViewModel& model, const RoadLayer& layer, int tilesPerSeat) {
  layer.inner.removeChildren();
  const AllianceWarData& data = model.data;
  // The bound is the larger of the seats on the pages and the number of placed alliances. Both
  // sides are 64-bit because std::max needs a single type.
  const int lastSeat = static_cast<int>(
      std::max<int64_t>(int64_t{layer.pageCount} * seatsPerPage, std::ssize(data.alianceConfigInfoIndex)));
  const Point home = placeOnMap(data.myInPosID, tilesPerSeat, lastSeat);
  const int64_t now = timelib::getCurTime();
  for (const RoadPlan& plan :
       planRoads(data.alianceConfigInfoIndex, data.tReleaAllianceIndex, data.tReleation)) {
    // Both ends move by the same shift, so the road keeps its length and angle.
    const Point a = placeOnMap(plan.otherPosition, tilesPerSeat, lastSeat) + plan.shift,
                b = home + plan.shift;
    // The cast relies on RoadKind and WarSide using the same numbers for attack and defence.
    const int64_t warStart = model.setStartTime(plan.declaredAt, static_cast<WarSide>(plan.kind)).warStart;
    drawRoad(layer.inner, plan.kind, a, b, marchShare(now, plan.declaredAt, warStart));
  }
}

}  // namespace allianceWar
