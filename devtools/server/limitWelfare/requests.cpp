/*
 * Sells weekly and monthly gift packs for gold and reports what the account has bought of them.
 * Entering gives the purchase counts, the ends of both periods, and whether a free pack is left.
 * Both handlers work on the account's shared Purchases, keyed by gift type and gift ID, which
 * buying raises and entering reads. The pack tables also go out as a configuration made on
 * request.
 */
#include "server/calendar.hpp"
#include "server/packs/dated.hpp"
#include "server/payment/orders.hpp"
#include "server/player/role.hpp"
#include "server/rechargeAward/rewards.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"

namespace server {
namespace {

constexpr int weekly = 1, monthly = 2;

// Any type other than weekly reads the monthly table.
const char* tableOf(int giftType) { return giftType == weekly ? "weeklyPacks" : "monthlyPacks"; }

Value periodPacks() {
  Value groups = Value::list();
  for (const int giftType : {weekly, monthly})
    groups.push({{"giftType", giftType}, {"detail", dated(tableOf(giftType))}});
  return groups;
}

Value counts(Account& account, int giftType) {
  Value rows = Value::list();
  for (const auto& [key, count] : account.of<Purchases>().bought) {
    if (key.first == giftType) rows.push(Value::list({key.second, count}));
  }
  return rows;
}

// Gives 1 as soon as one pack costs nothing and has purchases left under its buyLimit.
int hasFreePack(Account& account, int giftType) {
  for (const Value& pack : table(tableOf(giftType))) {
    const int bought = account.of<Purchases>().bought[{giftType, pack["giftID"].asInt()}];
    if (pack["curCost"] == 0 && bought < pack["buyLimit"].asInt()) return 1;
  }
  return 0;
}

Value enter(Call& call) {
  Account& account = call.account;
  // Both ends count from the midnight of aStart: 7 days on for the week, 30 for the month.
  const int64_t today = timelib::getZeroTime(times().aStart);
  return {{"time", Value::list({today + 7 * timelib::day, today + 30 * timelib::day})},
          {"week", counts(account, weekly)},
          {"month", counts(account, monthly)},
          {"free", Value::list({hasFreePack(account, weekly), hasFreePack(account, monthly)})},
          {"triggerGiftStamp", roleOf(account).login["role"]["triggerGiftStamp"]},
          {"dayRecharge", Value::list({rechargeAward::yuanPaidToday(account)})}};
}

Value buyWithGold(Call& call) {
  const int giftType = call["giftType"].asInt();
  const Value& pack = findRow(tableOf(giftType), "giftID", call["giftID"]);
  if (pack["isRmbGift"] != 0) refuse("礼包不存在");
  // A reference into the account's counts, raised in the answer below once pay and grant have
  // returned.
  int& bought = call.account.of<Purchases>().bought[{giftType, pack["giftID"].asInt()}];
  if (bought >= pack["buyLimit"].asInt()) refuse("购买次数已达上限");
  call.account.pay(Award::gold(pack["curCost"].integer()));
  call.account.grant(pack["giftFormat"]);
  return {{"info", Value::list({call.account.gold(), ++bought})}};
}

const Registered<Handler> handlers[] = {{"990400", {enter}}, {"990403", {buyWithGold}}};
const Registered<TableMaker> maker{"limitWelfareConfig", {periodPacks}};

}  // namespace
}  // namespace server
