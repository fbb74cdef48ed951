#pragma once

#include <map>

#include "server/server.hpp"

// The shop of an event whose servers fight a shared enemy: packs for gold, among them the day's charm that
// costs more each time, and points turned into awards at a price that rises 5 % with each exchange.
namespace server {

struct EventShop {
  int64_t charms = 0, points = 0;
  std::map<int, int64_t> bought, exchanged;
};

struct ShopTables {
  const char* packs;
  const char* exchanges;
  int charmID;
  int64_t mostCharms;
};

// The "buy" and "exchange" counts of the shop's answer, merged into `answer`.
Value withCounts(Value answer, const EventShop& shop);
// The caller has refused outside the hours.
Value buyPack(Call& call, EventShop& shop, const ShopTables& tables);
Value exchangePoints(Call& call, EventShop& shop, const ShopTables& tables);

}  // namespace server
