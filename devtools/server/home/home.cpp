/*
 * Answers the home screen's requests: coming home, claiming the main quest and claiming a day's
 * award. All three work on the `events` slot of the player's login record, so a claim changes what
 * the next entry sends. Both claims write their progress before they grant the reward.
 */
#include "server/calendar.hpp"
#include "server/home/redFlags.hpp"
#include "server/player/role.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"

namespace server {
namespace {

constexpr int64_t day = 86400;

Value& eventsOf(Call& call) { return roleOf(call.account).login.slot("events"); }

// The file counts a banner's dates in days from today.
Value notices() {
  Value lists = fixedAnswer("notices");
  Value banners = Value::list();
  for (Value banner : lists[1]) {
    for (const int date : {8, 9}) {
      // An offset of 2 becomes now plus 172800 seconds; 0 stays 0 and does not turn into today's
      // date.
      if (banner[date] != 0) banner.set(date, now() + banner[date].integer() * day);
    }
    banners.push(banner);
  }
  return lists.set(1, banners);
}

Value redFlags(Account& account) {
  Value flags = Value::record();
  for (const auto& [name, flag] : Registered<RedFlag>::all())
    flags.set(flag.position, flag.isLit(account) ? 1 : 0);
  return flags;
}

Value enter(Call& call) {
  return {{"mainMission", eventsOf(call)["mainMission"]},
          {"gameNotice", notices()},
          {"isAddRed", redFlags(call.account)}};
}

Value questAfter(Value quest) {
  for (const Value& next : table("mainQuests")) {
    if (next[2].integer() > quest[2].integer()) return next;
  }
  // With no later quest the same one comes back with field 1 set to 1, which claimQuest refuses
  // from then on.
  return quest.set(1, 1);
}

Value claimQuest(Call& call) {
  const Value quest = eventsOf(call)["mainMission"];
  if (quest[1] == 1 || quest[3] != 1 || quest[2] != call["missionID"]) refuse("任务尚未完成");
  const Value next = questAfter(quest);
  eventsOf(call).set("mainMission", next);
  return {{"reward", call.account.grant(quest[7])}, {"mainMission", next}};
}

Value claimDay(Call& call) {
  Value& record = eventsOf(call).slot("sevenDayData");
  const int days = call["days"].asInt();
  const Value row = record[2][days];
  if (row.isAbsent() || days > record[1].asInt()) refuse("未到领取时间");
  if (row[3] != 0) refuse("奖励已领取");
  // The day number doubles as the claimed mark, which the check above compares with 0.
  record.slot(2).slot(days).set(3, days);
  return {{"reward", call.account.grant(row[2])}};
}

const Registered<Handler> handlers[] = {
    {"010102", {enter}}, {"010107", {claimQuest}}, {"092200", {claimDay}}};

}  // namespace
}  // namespace server
