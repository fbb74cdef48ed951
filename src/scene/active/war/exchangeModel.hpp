#pragma once

#include <map>
#include <vector>

#include "scene/active/war/exchangeRules.hpp"
#include "util/fn.hpp"

// What the points exchange reads and asks of the tournament model.
namespace war {

// The server table warExchange, in table order.
struct ExchangeTable {
  std::vector<ExchangeItem> items;

  static ExchangeTable read();
};

class ExchangeModel {
 public:
  virtual ~ExchangeModel() = default;

  // "200203", then `mapPoints`.
  virtual void activityaward(Callback done) = 0;
  // "200204" with the `exchangeID`, then `mapExchanged`.
  virtual void reqShopOfExchange(int exchangeID, Callback done) = 0;

  int64_t getExchangeNum(int exchangeID) const;
  // `info`[1] the points, `exchange` rows {exchange id, count}.
  void mapPoints(const Value& answer);
  // `info`[1] the points left, `info`[2] the awards, which go to the player.
  void mapExchanged(int exchangeID, const Value& answer);

  int64_t integral = 0;
  std::map<int, int64_t> exchange;
};

}  // namespace war
