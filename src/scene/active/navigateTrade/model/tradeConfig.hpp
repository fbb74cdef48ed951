#pragma once

#include <map>
#include <string>
#include <vector>

#include "gamelib/dialogs/rules.hpp"
#include "scene/active/navigateTrade/rules/rows.hpp"
#include "util/value.hpp"

namespace navigateTrade {

enum class PlayPropType { none = 0, speedUp = 2, robFunds = 3, robGoods = 4 };

struct ShipRow {
  int orderKey = 0;
  int64_t sailMinutes = 0;  // one way
  int64_t upgradeGold = 0;  // to the next level
  int robPercent = 0;       // the chance of being robbed

  static ShipRow from(const Value& row);
};

struct PlayProp {
  PlayPropType type = PlayPropType::none;
  int propID = 0;
  int64_t effect = 0;  // speed-up: minutes cut; robbery: percent taken
  double price = 0;    // gold

  static PlayProp from(const Value& row);
};

// The configuration record of the sea trade.
struct TradeConfig {
  Value verNo;
  std::map<int, std::vector<int>> specialties;  // by city id
  std::vector<ShipRow> ships;                   // level L is row L + 1
  int64_t freeRefreshMinutes = 0;               // between free map refreshes
  int64_t refreshStepGold = 0, refreshMaxGold = 0;
  double robFundsAbove = 0, robGoodsAbove = 0;
  int64_t goodsRefreshMinutes = 0;
  std::vector<PlayProp> playProps;
  std::map<int, double> basePrices;  // by goods id

  static TradeConfig from(const Value& record);
  // Until the entry brings the real one.
  static TradeConfig placeholder();

  // The last row of that type, or null.
  const PlayProp* playProp(PlayPropType type) const;
  // A level past the last row reads the last row.
  ShipRow ship(int level) const;
  int topLevel() const { return static_cast<int>(ships.size()) - 1; }
  // What the next paid map refresh costs.
  int64_t paidRefreshGold(int64_t refreshTimes) const;
};

struct CityInfo {
  std::string name, description;
  std::vector<int> specialties;
};

// A goods or a play prop, as the market lists it.
struct TradeItem {
  std::string name;
  double price = 0;  // goods: the base price in funds; play props: gold
  PlayPropType type = PlayPropType::none;

  bool isPlayProp() const { return type != PlayPropType::none; }
};

// The client's tables of cities and goods, with what the configuration adds.
struct Navigation {
  std::map<int, CityInfo> city;   // 1 to 35
  std::map<int, TradeItem> prop;  // goods and play props by id

  static Navigation build(const TradeConfig& config);
  const CityInfo& cityOf(int cityID) const;
  const TradeItem& item(int id) const;
};

// The 35 city ids in ring order; after the last comes the first again.
const std::vector<int>& tCityOrder();
// 1 to 35; 0 for an unknown city.
int ringPlace(int cityID);
int ringNext(int cityID);
int ringPrevious(int cityID);

}  // namespace navigateTrade
