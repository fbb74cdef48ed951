#include "scene/active/regression/config.hpp"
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

using regression::Section;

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

regression::Config runningConfig(Account& account, Section section) {
  const auto config = regression::Config::from(configRecord(), returnTimeOf(account));
  if (!config.span(section).isRunning()) refuse("活动已结束");
  return config;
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

regression::Box draw(Comeback& own, std::vector<regression::Box> boxes, int tier) {
  std::erase_if(boxes, [&](const regression::Box& box) { return own.drawDays.contains(box.id); });
  if (boxes.empty()) return {};
  const regression::Box box = boxes[rng::between(1, static_cast<int>(boxes.size())) - 1];
  own.drawDays[box.id] = tier;
  return box;
}

Value claimTier(Call& call) {
  Account& account = call.account;
  Comeback& own = account.of<Comeback>();
  const auto config = runningConfig(account, Section::sign);
  const int tier = call["receiveDay"].asInt();
  if (tier < 1 || tier > std::ssize(config.tiers) || tier > signDaysOf(account)) refuse("未达到领奖资格");
  const auto [claim, isFirst] = own.claimedAtVip.emplace(tier, -1);
  Awards awards;
  for (const auto& row : config.tiers[tier - 1].rows) {
    if (row.vipLV > claim->second && row.vipLV <= account.vipLV)
      awards.insert(awards.end(), row.awards.begin(), row.awards.end());
  }
  if (awards.empty()) refuse("奖励已领取");
  claim->second = account.vipLV;
  const regression::Box box = isFirst ? draw(own, config.boxes, tier) : regression::Box{};
  return {{"SignReward", Value::list({account.grant(awards), box.id, account.grant(box.awards)})}};
}

Value claimTask(Call& call) {
  const auto config = runningConfig(call.account, Section::tasks);
  const int day = call["day"].asInt(), taskID = call["taskID"].asInt();
  if (day < 1 || day > std::ssize(config.taskDays)) refuse("任务不存在");
  auto& tasks = call.account.of<Comeback>().tasks;
  for (const regression::DayTask& task : config.taskDays[day - 1]) {
    if (task.id != taskID) continue;
    auto& [level, value] = tasks[{day, taskID}];
    if (level > std::ssize(task.levels) || value < task.levels[level - 1].target) break;
    const Value awards = call.account.grant(task.levels[level++ - 1].awards);
    if (taskID != regression::dailyCountTaskID) ++tasks[{day, regression::dailyCountTaskID}].value;
    return {{"TaskInfo", Value::list({level, value, awards})}};
  }
  refuse("未达到领奖资格");
}

Value buyWithGold(Call& call) {
  for (const GiftPack& pack : runningConfig(call.account, Section::packs).goldPacks) {
    if (call["giftID"] != pack.giftID) continue;
    int& bought = call.account.of<Purchases>().bought[{returnGiftType, pack.giftID}];
    if (bought >= pack.buyLimit) refuse("该礼包购买次数已达上限！");
    call.account.pay(Award::gold(pack.curCost));
    call.account.grant(pack.giftFormat);
    return {{"info", Value::list({call.account.gold(), ++bought})}};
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
