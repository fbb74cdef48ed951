#pragma once

#include <map>
#include <vector>

#include "server/account.hpp"
#include "server/calendar.hpp"

// The sea trade of one player, for every request of the activity.
namespace server::navigateTrade {

constexpr int activeType = 419, areaID = 419, voucherID = 2779;
constexpr int openHour = 10, closeHour = 22;
constexpr const char* calendar = "navigateTrade";

struct Holding {
  int64_t count = 0;
  double totalCost = 0;
};

struct Purse {
  double funds = 0, goodsValue = 0;
};

struct Voyage {
  double funds = 200000;
  std::map<int, Holding> store;
  int level = 0;
  int city = 9, destCity = 0;
  int64_t arriveTime = 0, departTime = 0;
  int64_t refreshTimes = 0, lastFreeRefresh = 0;
  // By city, then goods: what this player took out of the market in its current refresh.
  std::map<int, std::map<int, int64_t>> bought;
  int64_t boughtInRefresh = -1;
  Value defendLog;                     // of the own ship; the first entry brings the robberies before it
  std::map<int64_t, Value> rivalLogs;  // the robberies of rivals' ships, by user id
  std::map<int64_t, Purse> taken;      // what those robberies took, by user id
  Value notices = Value::list();
  std::vector<int64_t> grades;  // personal tiers claimed, by their `min`
  bool isAllianceAwardClaimed = false;
  int64_t votedFor = 0, votedAt = 0;  // the alliance MVP vote

  double goodsValue() const;
  double totalFunds() const { return funds + goodsValue(); }
  Value storeRows() const;
  // Docks a ship whose time has come.
  void land();
};

Voyage& voyageOf(Account& account);
bool isTradingHour();
// Fails outside the hours with the client's own words.
void refuseOutsideHours();

}  // namespace server::navigateTrade
