/*
 * Serves a search in which players lift veils on a board that all of them share through search(),
 * while props and claimed mission levels belong to the account. Missions pay the props that
 * reveals cost. A reveal checks calendar, round and props, draws and grants the awards, and only
 * then marks the slot, because the target's reveal ends the round.
 */
#include <algorithm>

#include "server/calendar.hpp"
#include "server/findChouheung/search.hpp"
#include "server/server.hpp"
#include "util/rng.hpp"

namespace server::findChouheung {
namespace {

constexpr int revealProp = 3210, tenCount = 10;
constexpr int64_t startingProps = 12;
constexpr const char* calendar = "findChouheung";

// A player's missions; every task has made the same progress.
struct Player {
  // Set by the first propsOf call, which hands out the starting props.
  bool isStarted = false;
  std::map<int, int> claimedLevels;
};

int64_t& propsOf(Account& account) {
  Player& player = account.of<Player>();
  // exchange returns the old flag and sets it, so the 12 props come once. Reading the count
  // through propsOf, not from account.props, makes sure they are there.
  if (!std::exchange(player.isStarted, true)) account.props[revealProp] += startingProps;
  return account.props[revealProp];
}

Value tasks() { return configuration()["taskLevelConfig"]; }

int64_t progressOf(const Value& task) {
  const Value& levels = task[2];
  // Progress is made up from the task id: id 4 gives 4 % 3 = 1 and stands exactly at the first
  // level's target, id 5 at the second's, and id 3 at half of the first. The minimum keeps short
  // tasks within their levels.
  const int reached = std::min(task[1].asInt() % 3, levels.size());
  return reached == 0 ? levels[1][2].integer() / 2 : levels[reached][2].integer();
}

Value missionStates(Account& account) {
  Value states = Value::list();
  for (const Value& task : tasks())
    states.push(
        Value::list({task[1], progressOf(task), account.of<Player>().claimedLevels[task[1].asInt()]}));
  return states;
}

bool hasClaimable(Account& account) {
  return std::ranges::any_of(tasks(), [&](const Value& task) {
    // Levels count from 1, so claimed + 1 is the next one, and it is absent once all are claimed.
    const Value& next = task[2][account.of<Player>().claimedLevels[task[1].asInt()] + 1];
    return !next.isAbsent() && next[2].integer() <= progressOf(task);
  });
}

Value enter(Call& call) {
  return {{"verNo", Value::list({configuration()["verNo"]})},
          {"info", Value::list({propsOf(call.account)})},
          {"red", Value::list({hasClaimable(call.account) ? 1 : 0})},
          {"scoreUpLimit", Value::list({100, 1, 6})}};
}

Value missions(Call& call) { return {{"taskinfo", missionStates(call.account)}}; }

Value claimMission(Call& call) {
  if (!times(calendar).isRunning()) refuse("活动已结束");
  const bool isOneKey = call["isOneKey"].flag();
  int64_t paid = 0;
  for (const Value& task : tasks()) {
    if (!isOneKey && task[1] != call["taskID"]) continue;
    int& claimed = call.account.of<Player>().claimedLevels[task[1].asInt()];
    // Climbs from the last claimed level while the progress covers the next. One-key claims run
    // through all tasks and levels; a single claim stops after one level of the named task.
    for (Value level = task[2][claimed + 1]; !level.isAbsent() && level[2].integer() <= progressOf(task);
         level = task[2][claimed + 1]) {
      ++claimed;
      paid += level[3].integer();
      if (!isOneKey) break;
    }
  }
  if (paid == 0) refuse("没有可领取的奖励");
  return {{"info", Value::list({propsOf(call.account) += paid})}, {"taskInfo", missionStates(call.account)}};
}

Value board(Call&) {
  return {{"info", search().info()}, {"taskinfo", search().rows()}, {"firstNotice", search().notices()}};
}

// One group of the pool at random, and the fixed awards.
Value awardsOf(Call& call, int level) {
  const Value row = configuration()["beautyConfig"][level][2];
  Value awards = Value::list();
  if (!row[1].empty()) {
    // Static, so all players draw from one sequence that runs on between calls.
    static rng::Generator chance{25};
    for (const Value& award : row[1][chance.between(1, row[1].size())]) awards.push(award);
  }
  for (const Value& award : row[2]) awards.push(award);
  return call.account.grant(awards);
}

void checkReveal(Call& call, int64_t count) {
  if (!times(calendar).isRunning()) refuse("活动已结束，秋香已离开");
  // The board is shared, so another player may have ended the round since this client last looked.
  if (call["curRound"].asInt() != search().round()) refuse("本轮寻访已结束，新一轮已开启", -7);
  if (propsOf(call.account) < count) refuse("寻芳帖不足");
}

Value revealOne(Call& call) {
  checkReveal(call, 1);
  const int slot = call["pointIndex"].asInt();
  if (search().isRevealed(slot)) refuse("这位佳人已被其他大人掀开面纱", -7);
  if (slot < 1 || slot > configuration()["otherConfig"][1].asInt()) refuse("没有这位佳人");
  // Level and awards are settled before the reveal, as revealing the target ends the round and the
  // slot could no longer be read from it.
  const int level = search().levelAt(slot);
  const Value awards = awardsOf(call, level);
  search().reveal(slot, call.account.userID, call.account.nickName, awards);
  return {{"info", Value::list({propsOf(call.account) -= 1, level, awards})}};
}

Value revealTen(Call& call) {
  // One prop is enough to start; the count is then cut to what the player holds, so 7 props open
  // at most 7 slots.
  checkReveal(call, 1);
  const std::vector<int> slots = search().nextHidden(std::min<int64_t>(tenCount, propsOf(call.account)));
  Value rows = Value::list();
  for (const int slot : slots) {
    const Value awards = awardsOf(call, search().levelAt(slot));
    rows.push(Value::list({slot, search().levelAt(slot), awards}));
  }
  // The target last, so that the round it ends holds the other nine.
  for (const Value& row : rows) {
    // Rows are {slot, level, awards} counted from 1, and level 1 is the target.
    if (row[2] != 1) search().reveal(row[1].asInt(), call.account.userID, call.account.nickName, row[3]);
  }
  for (const Value& row : rows) {
    if (row[2] == 1) search().reveal(row[1].asInt(), call.account.userID, call.account.nickName, row[3]);
  }
  // Charges for the slots really opened: with 12 props and 4 hidden slots left, the cost is 4.
  propsOf(call.account) -= rows.size();
  return {{"info", Value::list({propsOf(call.account)})}, {"reward", rows}};
}

Value notices(Call&) { return {{"notice", search().notices()}}; }

const Registered<Handler> handlers[] = {
    {"093400", {enter}},     {"093401", {missions}},  {"093402", {claimMission}}, {"093403", {board}},
    {"093404", {revealOne}}, {"093405", {revealTen}}, {"093406", {notices}}};
const Registered<Activity> activity{calendar, {25, 2, "点秋香", {{"pStart", 0}, {"pEnd", 24}}}};

}  // namespace
}  // namespace server::findChouheung
