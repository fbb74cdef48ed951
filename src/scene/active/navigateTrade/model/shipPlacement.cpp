/*
 * Decides where the own ship is drawn and which slots other ships must leave free, from the
 * progress that getPercentage gives.
 */
#include "scene/active/navigateTrade/model/shipPlacement.hpp"

namespace navigateTrade {

std::set<int> hiddenSlots(const MapShipRow& own, const std::optional<RouteProgress>& progress) {
  if (!own.isSailing() || !progress) return {own.cityID};
  // A city of 0 stands for none, as cityAhead is when getPercentage finds no route.
  const auto orDestination = [&](int city) { return city != 0 ? city : own.destCityID; };
  return {orDestination(progress->lineCity), orDestination(progress->cityAhead)};
}

ShipPlace placeOther(int slot, const std::set<int>& hidden) {
  return {.lineCity = slot, .isHidden = hidden.contains(slot)};
}

ShipPlace placeOwn(const MapShipRow& own, const std::optional<RouteProgress>& progress) {
  if (!own.isSailing() || own.departTime == 0 || !progress) return {.lineCity = own.cityID};
  if (progress->heading == Heading::along) return {.lineCity = progress->lineCity, .dash = progress->dash};
  // Dash numbers fall on this heading, so the ship faces from its dash to the one below.
  return {.lineCity = progress->lineCity,
          .dash = progress->dash,
          .faceFrom = progress->dash,
          .faceTo = progress->headingDash};
}

}  // namespace navigateTrade
