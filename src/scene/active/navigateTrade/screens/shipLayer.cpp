/*
 * Puts the ships on the lines of a SeaChart and keeps the extras of the player's own ship in step:
 * its green route, its marker or sailing box, and the arrow at the screen edge that points to it.
 * Each draw clears what the last one left, works out the own voyage first, then places the other
 * ships around it. Drawing the own ship sets target_, the scroll position that scrollToOwn and
 * followScroll depend on; until then both have nowhere to point.
 */
#include "scene/active/navigateTrade/screens/shipLayer.hpp"

#include <algorithm>

#include "cUI/gColor.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "scene/active/navigateTrade/screens/viewPieces.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"
#include "util/mathlib.hpp"

namespace navigateTrade {
namespace {

constexpr int64_t shortestVoyage = 3;  // seconds; a shorter voyage shows no sailing box

double named(std::string_view name) { return gFabsMgr("active.tradeView.tradeViewFabs").number(name); }

// Degrees to turn the wake for each heading of the ship; quadrant 3 falls under the default and
// keeps the effect unturned.
double wakeTurn(int quadrant) {
  switch (quadrant) {
    case 1: return 180;
    case 2: return -60;
    case 4: return 120;
    default: return 0;
  }
}

Point pointOf(Node node) { return {node.x(), node.y()}; }

}  // namespace

ShipLayer::ShipLayer(Prefab frame, ScrollView map, const SeaChart& chart, NavigateTradeViewModel& model,
                     ShipLayerHooks hooks)
    : frame_(frame), map_(map), chart_(chart), model_(model), hooks_(std::move(hooks)) {
  // This layer starts at mapHeight, so markers take the ship's own coordinates, while nodes put
  // straight on the map must add mapHeight to y.
  markers_ = map.add(createPiece("createArrowView")).at(0, mapHeight);
  logging::info("ArrowView里面无内容");  // the marker layer starts empty
  wakes_ = chart.root()["_gWaterEffect"].add(newGroup());
  edge_ = frame["_imgEdge"];
  gUI::onClick(edge_, [this] { scrollToOwn(); });
  map.onScroll([this](ScrollView::Event) { followScroll(); });
}

// Gives nothing for a ship that is docked or has no departure time. The level's sailing minutes
// become seconds, so 10 minutes make a full voyage of 600.
std::optional<RouteProgress> ShipLayer::progressOf(const MapShipRow& ship) const {
  if (!ship.isSailing() || ship.departTime == 0) return {};
  const int64_t full = mathlib::scaled(model_.tradeViewInfo.ship(ship.level).sailMinutes, 60);
  return getPercentage({.preCity = ship.cityID,
                        .nextCity = ship.destCityID,
                        .arriveTime = ship.arriveTime,
                        .now = timelib::getCurTime(),
                        .fullSeconds = full,
                        .dashes = [this](int city) { return chart_.dashCount(city); }});
}

void ShipLayer::draw() {
  // Ship groups hang on the chart's route lines, which must stay, so they are removed one by one;
  // wakes and markers have layers of their own that can simply be emptied.
  for (const Node& node : drawn_) node.removeSelf();
  drawn_.clear();
  wakes_.removeChildren();
  markers_.removeChildren();
  sailingBox_.removeSelf();
  const std::optional<MapShipRow>& own = model_.myShipInfo;
  const std::optional<RouteProgress> progress = own ? progressOf(*own) : std::nullopt;
  // Worked out before the loop because the other ships need it, wherever the own ship stands in
  // the list.
  const std::set<int> hidden = own ? hiddenSlots(*own, progress) : std::set<int>{};
  for (size_t i = 0; i < model_.tMapShipInfo.size(); ++i) {
    const MapShipRow& ship = model_.tMapShipInfo[i];
    if (ship.owner.isOwn()) {
      // Ships and tCityID are matched by index; another's ship beyond the end of tCityID is not
      // drawn.
      drawOwn(ship, placeOwn(ship, progress), progress);
    } else if (i < model_.tCityID.size()) {
      drawShip(ship, placeOther(model_.tCityID[i], hidden));
    }
  }
}

// Places a ship on one dash and turns it by the direction between two others, faceFrom and faceTo.
// If the line or the dash does not exist it draws nothing and returns empty nodes, which drawOwn
// checks for.
ShipLayer::Drawn ShipLayer::drawShip(const MapShipRow& ship, const ShipPlace& place) {
  const Node line = chart_.line(place.lineCity);
  const Node dash = chart_.dash(place.lineCity, place.dash);
  if (!line || !dash) return {};
  const ShipAngle angle = getShipAngle(pointOf(chart_.dash(place.lineCity, place.faceFrom)),
                                       pointOf(chart_.dash(place.lineCity, place.faceTo)));
  const Node group = line.add(newGroup()).at(dash.x(), dash.y());
  group.add(createShipSprite(ship.level)).setSequence(concat(angle.quadrant)).play();
  const Node wake = wakes_.add(gUI::createEffectSprite({.name = "navigate/ship", .time = 2000ms, .loop = 0}));
  // The wake layer lies half the map's height up, so this is just below the ship.
  wake.toBack().at(dash.x(), dash.y() + named("wakeOffset")).setRotation(wakeTurn(angle.quadrant));
  // The row is captured by copy, so a tap still has its data after the model's list has changed.
  gUI::onClick(group, [this, ship] { hooks_.onShipTap(ship); });
  drawn_.push_back(group);
  if (!ship.owner.isOwn()) {
    group.add(createPiece("createShipLabel", {{"alliance", ship.allianceName}}));
    group.setVisible(!place.isHidden);
    wake.setVisible(!place.isHidden);
  }
  return {group, wake};
}

void ShipLayer::drawOwn(const MapShipRow& own, const ShipPlace& place,
                        const std::optional<RouteProgress>& progress) {
  // All lines go back to white first, otherwise the route of an earlier voyage would stay green.
  chart_.tintRoutes(gColor::white);
  if (progress) {
    for (const int city : progress->route) chart_.line(city).setFillColor(gColor::green);
  }
  const Drawn drawn = drawShip(own, place);
  if (!drawn.ship) return;
  const ::Point at{drawn.ship.x(), drawn.ship.y()};
  const double halfHeight = drawn.ship.height() / 2;
  // Centres the ship, but never scrolls past either end of the map. With _W at 640 and _MW at 320,
  // a ship at x 3000 gives -2680, while one at x 100 gives 220 and is cut to 0.
  target_ = std::clamp(-at.x + _MW, -mapWidth + _W, 0.0);
  ownY_ = at.y;
  hooks_.onOwnShipPlaced(at.x);
  if (!own.isSailing()) {
    const Node node = chart_.city(own.cityID);
    const ::Point plate{node.x() + node.f("_gCName").x(), node.y() + node.f("_gCName").y()};
    const Node name = newImage(picture("cityName", {{"city", own.cityID}}));
    markers_.add(newImage(picture("cityPlate"))).at(plate).setHeight(name.height() + named("plateExtra"));
    markers_.add(name).at(plate);
    markers_.add(newImage(picture("ownMarker"))).setAnchor(0.5, 1).at(at.x, at.y - halfHeight);
  } else {
    addSailingBox(own, at, halfHeight);
  }
  // Comes after target_ is set, since scrollToOwn does nothing without it.
  if (model_.takeNewEnter()) scrollToOwn();
  followScroll();
}

void ShipLayer::addSailingBox(const MapShipRow& own, ::Point at, double halfHeight) {
  const int64_t now = timelib::getCurTime();
  const Prefab box = map_.add(createPiece("createMyShipItem")).at(at.x, mapHeight + at.y - halfHeight);
  sailingBox_ = box;
  // sailLeft_ is read afresh by its binding, whereas isLongVoyage is settled here once: a voyage
  // of 3 seconds does not count as long, one of 4 does if it has not yet arrived.
  sailLeft_ = mathlib::subtracted(own.arriveTime, now);
  box.bind({{"sailLeft", [this] { return sailLeft_ ? timelib::format(*sailLeft_) : std::string(); }},
            {"isLongVoyage", [isLong = mathlib::subtracted(own.arriveTime, own.departTime) > shortestVoyage &&
                                       own.arriveTime > now] { return isLong; }}});
  gUI::onClick(box["_btnAddSpeed"], [this] { hooks_.onSpeedUp(); });
  // Counts from the model's arrival time on each tick instead of lowering a counter, so a changed
  // arrival shows at the next tick. Exactly 0 seconds is still shown; the voyage ends at -1, which
  // also stands for having no own ship.
  box.every(1000ms, [this] {
    const int64_t left =
        model_.myShipInfo ? mathlib::subtracted(model_.myShipInfo->arriveTime, timelib::getCurTime()) : -1;
    if (left >= 0) {
      showTimeLeft(left);
      return;
    }
    showTimeLeft(std::nullopt);
    model_.landOwnShip();  // the map redraws on it
  });
}

void ShipLayer::showTimeLeft(std::optional<int64_t> seconds) {
  sailLeft_ = seconds;
  if (sailingBox_) sailingBox_.update();
}

void ShipLayer::scrollToOwn() const {
  if (target_) map_.scrollToPosition({.x = target_, .time = 1000ms});
}

void ShipLayer::followScroll() const {
  if (!target_) {
    edge_.hide();
    return;
  }
  // Scroll positions run from 0 down to negative values, so a smaller target lies further right.
  // With the view at 0 and the target at -2680, the arrow appears at the right edge, provided
  // reach is below 2680.
  const double viewX = map_.getContentPosition().x, reach = _MW + named("edgeMargin"),
               inset = named("edgeInset");
  if (*target_ < viewX - reach) {
    edge_.show().at(_W - inset, ownY_ + mapHeight).setRotation(-90);
  } else if (*target_ > viewX + reach) {
    edge_.show().at(inset, ownY_ + mapHeight).setRotation(90);
  } else {
    edge_.hide();
  }
}

}  // namespace navigateTrade
