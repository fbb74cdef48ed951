/*
 * Pays out rewards for login days and for stories, and lists those already claimed. Claims holds
 * both sets per account, and a failed insert into one of them means the reward was taken before.
 */
#include <set>

#include "server/account.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"

namespace server::sundry {
namespace {

constexpr int loginDays = 3;

struct Claims {
  std::set<int64_t> days, stories;
};

Value enterReturn(Call& call) {
  return {{"info", Value::list({loginDays, Value::listOf(call.account.of<Claims>().days)})}};
}

Value claimDay(Call& call) {
  const int64_t day = call["day"].integer();
  for (const Value& row : table("rechargeReward")[7]) {
    // With loginDays at 3, day 2 can be claimed, while day 4 is passed over even if the table has
    // it and ends in the refusal below.
    if (row[1] != day || day > loginDays) continue;
    if (!call.account.of<Claims>().days.insert(day).second) refuse("奖励已领取");
    return {{"info", call.account.grant(row[2])}};
  }
  refuse("未达到领奖条件");
}

Value enterStories(Call& call) { return {{"info", Value::listOf(call.account.of<Claims>().stories)}}; }

Value claimStory(Call& call) {
  const Value& story = findRow("antiFraudConfig", 1, call["vigilantID"]);
  if (story.isAbsent()) refuse("剧情不存在");
  if (!call.account.of<Claims>().stories.insert(story[1].integer()).second) refuse("奖励已领取");
  return {{"reward", call.account.grant(story[4])}};
}

const Registered<Handler> handlers[] = {
    {"280200", {enterReturn}}, {"280201", {claimDay}}, {"310100", {enterStories}}, {"310101", {claimStory}}};

}  // namespace
}  // namespace server::sundry
