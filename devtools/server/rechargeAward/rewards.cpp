// The three recharge events. An account begins part of the way up each, and its orders add to that.
#include "server/rechargeAward/rewards.hpp"

#include "sdks/payment.hpp"
#include "server/calendar.hpp"
#include "server/home/redFlags.hpp"
#include "server/payment/orders.hpp"
#include "server/player/role.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"

namespace server::rechargeAward {
namespace {

// These give a new account 330 yuan in the rebate, 30 in the daily event and 3 paid days, today
// included.
constexpr int64_t firstDayYuan = 30, earlierYuan = 300, earlierDays = 2;

// One event's state: the amount or number of days reached, and the thresholds already claimed.
struct Standing {
  int64_t progress = 0;
  std::set<int64_t> claimed;

  Value row() const { return Value::list({progress, Value::listOf(claimed)}); }
};

// countedYuan is the part of the account's purchases already added to the events. It starts at 0,
// so the first call adds everything bought so far on top of the starting values.
struct Progress {
  Standing rebate{earlierYuan + firstDayYuan}, daily{firstDayYuan}, days{earlierDays + 1};
  int64_t today = timelib::getZeroTime(now()), countedYuan = 0;
};

// The opening fund counts for no event.
int64_t paidYuan(const Purchases& purchases) {
  if (purchases.fundOvertime == 0) return purchases.RMB;
  // The price is divided by 100 to bring it to the yuan in which RMB is counted.
  return purchases.RMB - floorToInteger(sdk::getProductList()[fundProduct].price / 100);
}

// Brings the account up to date before anyone reads it; no timer does this, so all access must
// come through here. The day is rolled over first, then new orders are added, so that they land on
// the current day.
Progress& progressOf(Account& account) {
  Progress& progress = account.of<Progress>();
  if (const int64_t today = timelib::getZeroTime(now()); std::exchange(progress.today, today) != today)
    progress.daily = {};
  // Only the difference from the last counted total is added, so repeated calls count an order
  // once.
  const int64_t total = paidYuan(account.of<Purchases>()),
                added = total - std::exchange(progress.countedYuan, total);
  // Must run before the daily sum grows, since 0 marks the day's first payment. On a later day,
  // paying 6 lifts the days from 3 to 4, and another 30 leaves them at 4. The first day starts at
  // 30 and is already among the 3.
  if (added > 0 && progress.daily.progress == 0) ++progress.days.progress;
  progress.daily.progress += added;
  progress.rebate.progress += added;
  return progress;
}

// The threshold must match a tier exactly and be reached. The insert both tests for a repeat and
// records the claim, and it comes last so that a refused claim leaves no mark.
const Value& claimTier(Standing& standing, const char* tableName, const char* cell, const Value& threshold) {
  const Value& tier = findRow(tableName, cell, threshold);
  if (tier.isAbsent() || threshold.integer() > standing.progress) refuse("未达到领奖条件");
  if (!standing.claimed.insert(threshold.integer()).second) refuse("奖励已领取");
  return tier;
}

// Applies the same conditions as claimTier, so the flag goes out once every reached tier is
// claimed.
bool hasClaimable(const Standing& standing, const char* tableName, const char* cell) {
  for (const Value& tier : table(tableName)) {
    const int64_t threshold = tier[cell].integer();
    if (threshold <= standing.progress && !standing.claimed.contains(threshold)) return true;
  }
  return false;
}

// Table and cell names must match those of the claim handlers below. Asking for the flag also
// rolls the day over.
bool hasAwardWaiting(Account& account) {
  const Progress& progress = progressOf(account);
  return hasClaimable(progress.daily, "activityDayRecharge", "RMB") ||
         hasClaimable(progress.rebate, "activityRecharge", "RMB") ||
         hasClaimable(progress.days, "accumulativeRechargeConfig", "totalDay");
}

Value enter(Call& call) {
  const Progress& progress = progressOf(call.account);
  return {
      {"info", progress.rebate.row()}, {"day", progress.daily.row()}, {"totalCharge", progress.days.row()}};
}

Value claimDaily(Call& call) {
  const Value& tier = claimTier(progressOf(call.account).daily, "activityDayRecharge", "RMB", call["rmb"]);
  return {{"reward", call.account.grant(tier["rewardFormat"])}};
}

Value claimRebate(Call& call) {
  const Value& tier = claimTier(progressOf(call.account).rebate, "activityRecharge", "RMB", call["rmb"]);
  // This table keeps its reward under gold, unlike the other two.
  return {{"reward", call.account.grant(tier["gold"])}};
}

Value claimDays(Call& call) {
  const Value& tier =
      claimTier(progressOf(call.account).days, "accumulativeRechargeConfig", "totalDay", call["day"]);
  return {{"reward", call.account.grant(tier["rewardFormat"])}};
}

const Registered<Handler> handlers[] = {
    {"090001", {enter}}, {"090801", {claimDaily}}, {"090901", {claimRebate}}, {"091400", {claimDays}}};
const Registered<RedFlag> flag{"rechargeAward", {11, hasAwardWaiting}};
const Registered<Activity> activities[] = {
    {"rechargeRebate", {3, 1, "累计充值", {}, "rechargeAward"}},
    {"dailyRecharge", {5, 1, "每日充值", {}, "rechargeAward"}},
    {"accumulativeRecharge", {10, 1, "累天充值", {}, "rechargeAward"}}};

}  // namespace

int64_t yuanPaidToday(Account& account) { return progressOf(account).daily.progress; }

}  // namespace server::rechargeAward
