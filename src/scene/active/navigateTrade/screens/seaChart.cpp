/*
 * Builds the sea map out of prefab pieces and strews dashes along the route line of each city in
 * the route table. The constructor fills two maps keyed by city ID, one with the line nodes and
 * one with the dash counts, and the lookups and tintRoutes read from them. A city without an entry
 * gives an empty node or a count of 0 instead of an error.
 */
#include "scene/active/navigateTrade/screens/seaChart.hpp"

#include "scene/active/navigateTrade/rules/routeTable.hpp"
#include "scene/active/navigateTrade/screens/viewPieces.hpp"

namespace navigateTrade {
namespace {

double plateMargin() { return gFabsMgr("active.tradeView.tradeViewFabs").number("plateMargin"); }

void addDashes(Node line, const RouteShape& shape) {
  int index = 0;
  for (const Dash& dash : layDashes(shape)) {
    // Tags start at d1 because the index is raised before use; SeaChart::dash finds the dashes by
    // the same tags.
    const Node piece = createPiece("createDash").at(dash.at).setRotation(dash.rotation);
    line.insertWithTag(concat("d", ++index), piece);
  }
}

}  // namespace

SeaChart::SeaChart() : root_(createPiece("createMapCityView")) {
  const Node layer = root_["_gLine1"];
  const Prefab upper = layer.add(createPiece("createLine1View"));
  const Prefab lower = layer.add(createPiece("createLine2View"));
  for (const RouteLine& route : routeLines()) {
    const std::string tag = concat("_gLine", route.cityID);
    // The lines are spread over two pieces, so a tag not found in the upper one is taken from the
    // lower.
    const Node line = upper.f(tag) ? upper.f(tag) : lower.f(tag);
    addDashes(line, route.shape);
    lines_[route.cityID] = line;
    dashCounts_[route.cityID] = route.shape.dashCount;
  }
}

Node SeaChart::city(int cityID) const { return root_.f("_gCity").f(concat("_gCity", cityID)); }

Node SeaChart::line(int cityID) const {
  const auto found = lines_.find(cityID);
  return found == lines_.end() ? Node() : found->second;
}

Node SeaChart::dash(int cityID, int index) const { return line(cityID).f(concat("d", index)); }

int SeaChart::dashCount(int cityID) const {
  const auto found = dashCounts_.find(cityID);
  return found == dashCounts_.end() ? 0 : found->second;
}

void SeaChart::tintRoutes(Color color) const {
  for (const auto& [cityID, line] : lines_) line.setFillColor(color);
}

void SeaChart::dressCities(std::optional<int> onlyCityID) const {
  // Relies on city IDs running from 1 to the number of lines without a gap.
  for (int cityID = 1; cityID <= static_cast<int>(lines_.size()); ++cityID) {
    const Node node = city(cityID);
    const Node plate = node.f("_gCName");
    // With a single city asked for, the others lose their plate image and get no pictures.
    if (onlyCityID && *onlyCityID != cityID) {
      plate.f("img_41").hide();
      continue;
    }
    const Node name = plate.add(newImage(picture("cityName", {{"city", cityID}})));
    plate.f("img_41").setHeight(name.height() + plateMargin());
    node.f("_gImgCity").add(newImage(picture("cityBuilding", {{"city", cityID}})));
  }
}

}  // namespace navigateTrade
