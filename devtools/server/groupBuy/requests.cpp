/*
 * Answers the group purchase's view and its tier claims, counting a fixed crowd of other buyers
 * plus the player's own purchase of the pack and remembering claimed tiers per account.
 */
#include "server/calendar.hpp"
#include "server/payment/orders.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "util/tablelib.hpp"

namespace server {
namespace {

constexpr int groupPack = 1120;
constexpr int64_t otherBuyers = 1499;

struct Claims {
  std::vector<int64_t> tiers;
};

Value enterGroupBuy(Call& call) {
  const int bought = hasBought(call.account, groupPack);
  return {{"verNo", 1},
          {"info", Value::list({otherBuyers + bought, bought})},
          {"rewardLevels", Value::listOf(call.account.of<Claims>().tiers)}};
}

Value claimTier(Call& call) {
  const int64_t level = call["receiveLevel"].integer();
  // The player's purchase counts as one more buyer, so a tier asking for 1500 is open and one
  // asking for 1501 is refused.
  if (!hasBought(call.account, groupPack) || level > otherBuyers + 1) refuse("未达到领取条件");
  const Value config = fixedAnswer("000001_GC-421-1");
  for (const Value& tier : config["reward"]) {
    if (tier[1] != level) continue;
    std::vector<int64_t>& claimed = call.account.of<Claims>().tiers;
    if (tablelib::contains(claimed, level)) refuse("奖励已领取");
    // Recorded under the tier's level, which is what the duplicate check above looks for.
    claimed.push_back(level);
    return {{"rewardFormat", call.account.grant(tier[2])}};
  }
  refuse("奖励不存在");
}

const Registered<Handler> handlers[] = {{"260000_GC", {enterGroupBuy}}, {"260001_GC", {claimTier}}};
const Registered<Activity> activity{"groupBuy", {9, 421, "全服团购"}};

}  // namespace
}  // namespace server
