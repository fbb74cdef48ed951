/*
 * Sells an event's packs for gold and trades its points for awards. Both paths find the table row,
 * check the limit, take the price, raise the count in `EventShop` and grant the award;
 * `withCounts` then reports those counts to the client.
 */
#include "server/shared/eventShop.hpp"

#include <algorithm>
#include <cmath>

#include "server/tables.hpp"

namespace server {
namespace {

Value countRows(const std::map<int, int64_t>& counts) {
  Value rows = Value::list();
  for (const auto& [id, count] : counts) rows.push(Value::list({id, count}));
  return rows;
}

}  // namespace

Value withCounts(Value answer, const EventShop& shop) {
  answer.merge({{"buy", countRows(shop.bought)}, {"exchange", countRows(shop.exchanged)}});
  return answer;
}

Value buyPack(Call& call, EventShop& shop, const ShopTables& tables) {
  const int id = call["buyID"].asInt();
  const Value& row = findRow(tables.packs, "buyID", id);
  if (row.isAbsent()) refuse("商品不存在");
  // A row without `limitTimes` reads as -1, which means no limit.
  const int64_t limit = row["limitTimes"].integer(-1);
  if (limit != -1 && shop.bought[id] >= limit) refuse("已达到限购次数");
  const bool isCharm = id == tables.charmID;
  // With `gold` 100 and two charms already bought, the next costs 100 * 3 = 300. The counter stops
  // at `mostCharms`, so the price stops rising there too.
  const int64_t price = isCharm ? row["gold"].integer() * (shop.charms + 1) : row["gold"].integer();
  call.account.pay(Award::gold(price));
  ++shop.bought[id];
  Value awards = Value::list();
  if (isCharm) {
    shop.charms = std::min<int64_t>(shop.charms + 1, tables.mostCharms);
  } else {
    awards = call.account.grant(row["rewardFormat"]);
  }
  return {{"info", Value::list({call.account.gold(), awards, shop.charms})}};
}

Value exchangePoints(Call& call, EventShop& shop, const ShopTables& tables) {
  const int id = call["exchangeID"].asInt();
  const Value& row = findRow(tables.exchanges, "exchangeID", id);
  if (row.isAbsent()) refuse("兑换项不存在");
  int64_t& count = shop.exchanged[id];
  if (count >= row["limitTimes"].integer()) refuse("兑换次数已用完");
  // Rounded up to whole points: at `integral` 100 and two earlier exchanges, 100 * 1.05^2 = 110.25
  // costs 111. The price is taken from `count` before it rises, so the first exchange costs the
  // plain `integral`.
  const int64_t price = int64_t(std::ceil(double(row["integral"].integer()) * std::pow(1.05, double(count))));
  if (shop.points < price) refuse("积分不足");
  shop.points -= price;
  ++count;
  return {{"info", Value::list({shop.points, call.account.grant(row["rewardFormat"])})}};
}

}  // namespace server
