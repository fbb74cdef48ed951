#include <algorithm>

#include "server/calendar.hpp"
#include "server/payment/orders.hpp"
#include "server/player/role.hpp"
#include "server/regression/packs.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/rng.hpp"

namespace server {
namespace {

// The rows of `SmallBase`, one for each tab.
enum class Section { sign = 1, tasks, packs };
constexpr int dailyCountTaskID = 35;

struct Comeback {
  struct Progress {
    int level = 1;
    int64_t value = 0;
  };

  std::map<int, int64_t> claimedAtVip;  // by tier
  std::map<int, int> drawDays;          // by box id
  // By day and task id.
  std::map<std::pair<int, int>, Progress> tasks{{{1, 31}, {1, 60000}}, {{1, 32}, {1, 40000}}};
};

Value configRecord() { return fixedAnswer("300000-2-36"); }
int64_t returnTimeOf(Account& account) {
  return roleOf(account).login["events"]["backReward"][3][2].integer();
}

constexpr int64_t hourSeconds = 3600, latestTime = int64_t{1} << 36;

int64_t bounded(const Value& count) { return std::clamp<int64_t>(count.integer(), -10000, 10000); }

// Hour `hour` of the day `days` after that of `time`; hour 24 ends a day.
int64_t hourAfter(int64_t time, int64_t days, const Value& hour) {
  const int64_t midnight = timelib::get24Sec(std::clamp<int64_t>(time, 0, latestTime) + days * timelib::day);
  return midnight - (24 - bounded(hour)) * hourSeconds;
}

// A row {id, start day, start hour, end day, end hour, open flag}, its days counted from that of the return.
// Play runs through its last second.
bool isRunning(const Value& row, int64_t returnTime) {
  const int64_t start = hourAfter(returnTime, bounded(row[2]), row[3]);
  const int64_t end = hourAfter(start, bounded(row[4]) - bounded(row[2]), row[5]);
  return row[6].flag() && start <= now() && now() <= end;
}

Value runningConfig(Account& account, Section section) {
  Value record = configRecord();
  if (!isRunning(record["SmallBase"][static_cast<int>(section)], returnTimeOf(account))) refuse("活动已结束");
  return record;
}

// The player counts as having come every day.
int64_t signDaysOf(Account& account) {
  return (timelib::get24Sec(now()) - timelib::get24Sec(returnTimeOf(account))) / timelib::day + 1;
}

Value enter(Call& call) {
  const Comeback& own = call.account.of<Comeback>();
  Value claims = Value::list(), draws = Value::list(), tasks = Value::list(), gifts = Value::list();
  for (const auto& [tier, vipLV] : own.claimedAtVip) claims.push(Value::list({tier, vipLV}));
  for (const auto& [boxID, tier] : own.drawDays) draws.push(Value::list({tier, boxID}));
  for (const auto& [key, task] : own.tasks)
    tasks.push(Value::list({key.second, key.first, task.level, task.value}));
  for (const auto& [key, count] : call.account.of<Purchases>().bought) {
    if (key.first == returnGiftType) gifts.push(Value::list({key.second, count}));
  }
  return {{"verNo", configRecord()["verNo"]},
          {"SignInfo", Value::list({signDaysOf(call.account), claims, draws})},
          {"TaskInfo", tasks},
          {"GiftInfo", gifts}};
}

// A row of `RandomReward`: {box id, awards}.
struct Box {
  int id = 0;
  Awards awards;

  static Box from(const Value& row) { return {row[1].asInt(), Award::listFrom(row[2])}; }
};

Box draw(Comeback& own, const Value& boxRows, int tier) {
  std::vector<Box> boxes = boxRows.rows<Box>();
  std::erase_if(boxes, [&](const Box& box) { return own.drawDays.contains(box.id); });
  if (boxes.empty()) return {};
  const Box box = boxes[rng::between(1, static_cast<int>(boxes.size())) - 1];
  own.drawDays[box.id] = tier;
  return box;
}

// `SignReward` row k, the tier of login day k: {day, rows {VIP level, awards} by rising level}.
Value claimTier(Call& call) {
  Account& account = call.account;
  Comeback& own = account.of<Comeback>();
  const Value config = runningConfig(account, Section::sign);
  const int tier = call["receiveDay"].asInt();
  const Value& tiers = config["SignReward"];
  if (tier < 1 || tier > tiers.size() || tier > signDaysOf(account)) refuse("未达到领奖资格");
  const auto [claim, isFirst] = own.claimedAtVip.emplace(tier, -1);
  Awards awards;
  for (const Value& row : tiers[tier][2]) {
    const int vipLV = row[1].asInt();
    if (vipLV <= claim->second || vipLV > account.vipLV) continue;
    const Awards rowAwards = Award::listFrom(row[2]);
    awards.insert(awards.end(), rowAwards.begin(), rowAwards.end());
  }
  if (awards.empty()) refuse("奖励已领取");
  claim->second = account.vipLV;
  const Box box = isFirst ? draw(own, config["RandomReward"], tier) : Box{};
  return {{"SignReward", Value::list({account.grant(awards), box.id, account.grant(box.awards)})}};
}

// `TaskConfig` row k, day k: {day, tasks {task id, levels {target, awards}}}.
Value claimTask(Call& call) {
  const Value config = runningConfig(call.account, Section::tasks);
  const int day = call["day"].asInt(), taskID = call["taskID"].asInt();
  const Value& taskDays = config["TaskConfig"];
  if (day < 1 || day > taskDays.size()) refuse("任务不存在");
  auto& tasks = call.account.of<Comeback>().tasks;
  for (const Value& task : taskDays[day][2]) {
    if (task[1].asInt() != taskID) continue;
    const Value& levels = task[2];
    auto& [level, value] = tasks[{day, taskID}];
    if (level > levels.size() || value < levels[level][1].integer()) break;
    const Value awards = call.account.grant(levels[level++][2]);
    if (taskID != dailyCountTaskID) ++tasks[{day, dailyCountTaskID}].value;
    return {{"TaskInfo", Value::list({level, value, awards})}};
  }
  refuse("未达到领奖资格");
}

// The gold packs: pack rows of `BackGift` entries of pack type 4 whose position 4 (paid in cash) is 0.
Value buyWithGold(Call& call) {
  const Value config = runningConfig(call.account, Section::packs);
  for (const Value& group : config["BackGift"]) {
    if (group[1] != returnGiftType) continue;
    for (const Value& row : group[2]) {
      if (row[4] != 0 || call["giftID"] != row[1].asInt()) continue;
      const int giftID = row[1].asInt();
      int& bought = call.account.of<Purchases>().bought[{returnGiftType, giftID}];
      if (bought >= row[7].asInt()) refuse("该礼包购买次数已达上限！");
      call.account.pay(Award::gold(std::max<int64_t>(row[6].integer(), 0)));
      call.account.grant(row[10]);
      return {{"info", Value::list({call.account.gold(), ++bought})}};
    }
  }
  refuse("礼包不存在");
}

const Registered<Handler> handlers[] = {
    {"300001", {enter}}, {"300002", {claimTier}}, {"300003", {claimTask}}, {"990503", {buyWithGold}}};

}  // namespace

Value findReturnGift(int giftID) {
  const Value record = configRecord();
  for (const Value& row : record["BackGift"][1][2]) {
    if (row[1] == giftID) return {{"payID", row[2]}, {"giftFormat", row[10]}};
  }
  return {};
}

}  // namespace server
