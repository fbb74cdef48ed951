// The goal rewards: each goal type counts one value of the player's play and pays a tier once per goal
// reached.
#include <set>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/home/redFlags.hpp"
#include "server/server.hpp"
#include "server/shared/ladder.hpp"
#include "server/tables.hpp"

namespace server {
namespace {

constexpr int listedPlayers = 30;
constexpr int64_t firstRival = 52000;

// The claimed set holds the goal values of paid tiers, not their positions in the table, so a tier
// whose goal value changes would count as unpaid again.
struct Goal {
  int64_t progress = 0;
  std::set<int64_t> claimed;
};

// A mid-game account has already climbed part of each event.
struct Goals {
  // The keys are the goal types that requests send as limitType, and each number is the progress
  // the account starts with.
  std::map<int, Goal> byType{{1, {2'650'000}}, {11, {1'800}}, {3, {12'000}}, {5, {8}}};
};

// Passes a type that has both a counter here and a row in activeLimit, and that falls between
// aStart and iEnd, both ends included. The result refers into the account's own map, so what claim
// and claimAll insert stays with the account.
Goal& goalOf(Call& call) {
  const int type = call["limitType"].asInt();
  auto& goals = call.account.of<Goals>().byType;
  const auto found = goals.find(type);
  if (found == goals.end() || findRow("activeLimit", "acitveType", type).isAbsent()) refuse("活动不存在");
  const Times dates = times("limitAward");
  if (now() < dates.aStart || now() > dates.iEnd) refuse("活动已结束");
  return found->second;
}

const Value& tiersOf(Call& call) { return findRow("activeLimit", "acitveType", call["limitType"])["reward"]; }

// Collects the tiers whose goal is met and not yet paid. With progress 1800, tiers at 1000, 1800
// and 2500 and 1000 already claimed, only the 1800 tier comes back. The pointers lead into the
// given table, which must outlive them.
std::vector<const Value*> reachedTiers(const Value& tiers, const Goal& goal) {
  std::vector<const Value*> reached;
  for (const Value& tier : tiers) {
    const int64_t target = tier["goal"].integer();
    if (target <= goal.progress && !goal.claimed.contains(target)) reached.push_back(&tier);
  }
  return reached;
}

bool hasAwardWaiting(Account& account) {
  for (const auto& [type, goal] : account.of<Goals>().byType)
    if (!reachedTiers(findRow("activeLimit", "acitveType", type)["reward"], goal).empty()) return true;
  return false;
}

Value enter(Call& call) {
  Value rows = Value::list();
  for (const auto& [type, goal] : call.account.of<Goals>().byType)
    rows.push(Value::list({type, goal.progress, Value::listOf(goal.claimed)}));
  return {{"info", rows}};
}

// Rivals a tenth apart from the top; the player stands where the progress puts him.
Value rank(Call& call) {
  const Goal& goal = goalOf(call);
  // For progress 1800 the top is 4600. Place 18 asks for 1930 and place 19 for 1781, so the player
  // takes 19. For progress 8 even place 30 asks for 33, so ownPlace stays 0 and the answer says he
  // is not listed.
  const int64_t top = 2 * goal.progress + 1000;
  int ownPlace = 0;
  for (int place = 1; place <= listedPlayers && !ownPlace; ++place)
    if (goal.progress >= top - top * place / (listedPlayers + 1)) ownPlace = place;
  Value rows = Value::list();
  for (const auto& [place, userID, isOwn] :
       ladder(listedPlayers, ownPlace, call.account.userID, firstRival)) {
    // Places above the player ask for more than his progress. Neighbouring places lie at least 32
    // apart, so the added 1 lifts no lower rival past him.
    const int64_t value = isOwn ? goal.progress : top - top * place / (listedPlayers + 1) + 1;
    rows.push(Value::list({isOwn ? call.account.nickName : playerName(userID), place, value, userID}));
  }
  return {{"rank", rows}, {"info", Value::list({ownPlace ? Value(ownPlace) : Value("未上榜")})}};
}

Value claim(Call& call) {
  Goal& goal = goalOf(call);
  const int64_t target = call["goal"].integer();
  for (const Value& tier : tiersOf(call)) {
    if (tier["goal"].integer() != target) continue;
    // The progress test comes before the insert, so a refused claim leaves the tier open for
    // later.
    if (target > goal.progress) refuse("未达到领奖条件");
    if (!goal.claimed.insert(target).second) refuse("奖励已领取");
    return {{"reward", call.account.grant(tier["rewardFormat"])}};
  }
  refuse("档位不存在");
}

Value claimAll(Call& call) {
  Goal& goal = goalOf(call);
  // The list is gathered before the first tier is marked, so marking inside the loop cannot change
  // what is paid.
  const auto reached = reachedTiers(tiersOf(call), goal);
  if (reached.empty()) refuse("暂无可领取的奖励");
  Value lists = Value::list();
  for (const Value* tier : reached) {
    goal.claimed.insert((*tier)["goal"].integer());
    lists.push(call.account.grant((*tier)["rewardFormat"]));
  }
  return {{"reward", lists}};
}

const Registered<Handler> handlers[] = {
    {"090500", {enter}}, {"090501", {rank}}, {"090502", {claim}}, {"090503", {claimAll}}};
const Registered<RedFlag> flag{"limitAward", {13, hasAwardWaiting}};
const Registered<Activity> activities[] = {{"limitPower", {2, 1, "势力冲刺", {}, "limitAward"}},
                                           {"limitIntimacy", {2, 11, "亲密冲刺", {}, "limitAward"}},
                                           {"limitGold", {2, 3, "元宝消耗", {}, "limitAward"}},
                                           {"limitStage", {2, 5, "关卡冲刺", {}, "limitAward"}}};

}  // namespace
}  // namespace server
