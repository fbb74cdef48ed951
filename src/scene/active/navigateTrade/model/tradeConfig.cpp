/*
 * Reads the trade settings from a record, joins them with the client's own table and keeps the
 * order of the cities. TradeConfig::from parses the record, and Navigation::build needs the
 * resulting config to fill its city and item lookups. The ring functions work on places counted
 * from 1, with 0 for a city that isn't on the ring.
 */
#include "scene/active/navigateTrade/model/tradeConfig.hpp"

#include <algorithm>

#include "data/clientData.hpp"
#include "model/prop.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace navigateTrade {
namespace {

// Neighbours here are neighbours on the route, and the last is followed by the first.
constexpr int ring[cityCount] = {9, 1,  3,  18, 16, 6,  34, 30, 25, 31, 22, 28, 35, 17, 33, 27, 20, 4,
                                 2, 19, 21, 23, 14, 32, 11, 24, 26, 12, 29, 15, 13, 10, 8,  5,  7};
constexpr int infoCells = 8;

PlayPropType playPropType(int type) {
  switch (type) {
    case 2: return PlayPropType::speedUp;
    case 3: return PlayPropType::robFunds;
    case 4: return PlayPropType::robGoods;
    default: return PlayPropType::none;
  }
}

}  // namespace

ShipRow ShipRow::from(const Value& row) {
  return {row[1].asInt(), row[2].integer(), row[3].integer(), row[4].asInt()};
}

PlayProp PlayProp::from(const Value& row) {
  return {playPropType(row[1].asInt()), row[2].asInt(), row[3].integer(), row[4].number()};
}

TradeConfig TradeConfig::from(const Value& record) {
  TradeConfig config{.verNo = record["verNo"],
                     .ships = record["ship"].rows<ShipRow>(),
                     .playProps = record["playProp"].rows<PlayProp>()};
  for (const Value& row : record["city"]) {
    std::vector<int> goods;
    for (const int64_t id : row[2].integers()) goods.push_back(static_cast<int>(id));
    config.specialties[row[1].asInt()] = goods;
  }
  for (const Value& row : record["goods"]) config.basePrices[row[1].asInt()] = row[2].number();
  // ship() takes a level as a position in this list, so the order must be settled here.
  tablelib::bubbleSort(config.ships,
                       [](const ShipRow& a, const ShipRow& b) { return a.orderKey < b.orderKey; });
  const Value& info = record["info"];
  config.freeRefreshMinutes = info[2].integer();
  config.refreshStepGold = info[4].integer();
  config.refreshMaxGold = info[5].integer();
  config.robFundsAbove = info[6].number();
  config.robGoodsAbove = info[7].number();
  config.goodsRefreshMinutes = info[infoCells].integer();
  return config;
}

TradeConfig TradeConfig::placeholder() {
  return {.ships = {{1, 100, 0, 50}}, .freeRefreshMinutes = 30, .goodsRefreshMinutes = 180};
}

const PlayProp* TradeConfig::playProp(PlayPropType type) const {
  // Searched from the back, so the last of several props with one type wins. The pointer leads
  // into playProps and holds only while that list isn't changed.
  const auto found = std::ranges::find(playProps.rbegin(), playProps.rend(), type, &PlayProp::type);
  return found == playProps.rend() ? nullptr : &*found;
}

ShipRow TradeConfig::ship(int level) const {
  if (ships.empty()) return {};
  // Levels count from 0 and are held within the list: with three ships, -1 gives the first and 7
  // the third.
  return ships[std::clamp<size_t>(static_cast<size_t>(std::max(level, 0)), 0, ships.size() - 1)];
}

int64_t TradeConfig::paidRefreshGold(int64_t refreshTimes) const {
  // Priced for the refresh after those already made: after 2, at a step of 10, it is 30, or 25 if
  // that is the maximum.
  return std::min(mathlib::scaled(mathlib::added(refreshTimes, 1), refreshStepGold), refreshMaxGold);
}

Navigation Navigation::build(const TradeConfig& config) {
  const Value& table = clientData::table("navigateTrade");
  Navigation navigation;
  for (const int cityID : ring) {
    const Value& row = table["city"][cityID];
    const auto specialties = config.specialties.find(cityID);
    navigation.city[cityID] = {
        row[1].text(), row[2].text(),
        specialties == config.specialties.end() ? std::vector<int>{} : specialties->second};
  }
  // Names come first, then base prices are added to the same entries, and last the play props
  // replace whole entries, and with them a base price under the same id.
  for (const Value::Field& goods : table["goods"].fields())
    navigation.prop[goods.key.asInt()].name = goods.value.text();
  for (const auto& [id, price] : config.basePrices) navigation.prop[id].price = price;
  for (const PlayProp& prop : config.playProps)
    navigation.prop[prop.propID] = {propModel::getPropName(prop.propID), prop.price, prop.type};
  return navigation;
}

const CityInfo& Navigation::cityOf(int cityID) const {
  // A shared empty entry lets an unknown id return a reference without being added to the map.
  static const CityInfo none;
  const auto found = city.find(cityID);
  return found == city.end() ? none : found->second;
}

const TradeItem& Navigation::item(int id) const {
  static const TradeItem none;
  const auto found = prop.find(id);
  return found == prop.end() ? none : found->second;
}

const std::vector<int>& tCityOrder() {
  static const std::vector<int> order(std::begin(ring), std::end(ring));
  return order;
}

int ringPlace(int cityID) {
  const auto found = std::ranges::find(ring, cityID);
  return found == std::end(ring) ? 0 : static_cast<int>(found - std::begin(ring)) + 1;
}

// A place counted from 1 is, as an index from 0, already the next city; % wraps the end, so 9 is
// followed by 1, and 7 by 9.
int ringNext(int cityID) { return ring[ringPlace(cityID) % cityCount]; }

// Adding cityCount keeps the sum from going negative: 9, at place 1, leads to the last index,
// which holds 7.
int ringPrevious(int cityID) { return ring[(ringPlace(cityID) + cityCount - 2) % cityCount]; }

}  // namespace navigateTrade
