/*
 * Lists a player's activity points and past exchanges, and trades points for items whose price
 * climbs with each purchase. Both handlers work on the Points kept in the account.
 */
#include <cmath>

#include "server/account.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "server/war/points.hpp"

namespace server::war {
namespace {

int64_t priceOf(const Value& item, int64_t made) {
  // Each earlier exchange adds 5 percent, compounded, and fractions round up: a base of 100 after
  // two exchanges is 110.25, so 111.
  return static_cast<int64_t>(
      std::ceil(static_cast<double>(item["integral"].integer()) * std::pow(1.05, made)));
}

Value exchangeRows(const Points& points) {
  Value rows = Value::list();
  for (const auto& [id, made] : points.exchanged) rows.push(Value::list({id, made}));
  return rows;
}

Value points(Call& call) {
  const Points& points = call.account.of<Points>();
  return {{"info", Value::list({points.integral})}, {"exchange", exchangeRows(points)}};
}

Value exchange(Call& call) {
  Points& points = call.account.of<Points>();
  const Value& item = findRow("warExchange", "exchangeID", call["exchangeID"]);
  if (item.isAbsent()) refuse("兑换物品不存在");
  // A reference into the map, starting at 0 for a first exchange, so the increment below changes
  // the stored count. The price must be taken before it.
  int64_t& made = points.exchanged[item["exchangeID"].asInt()];
  if (made >= item["limitTimes"].integer()) refuse("已无可兑换次数！");
  const int64_t price = priceOf(item, made);
  if (points.integral < price) refuse("活动积分不足");
  points.integral -= price;
  ++made;
  const Value award = Value::list({item["rewardFormat"][1]});
  return {{"info", Value::list({points.integral, call.account.grant(award)})}};
}

const Registered<Handler> handlers[] = {{"200203", {points}}, {"200204", {exchange}}};

}  // namespace
}  // namespace server::war
