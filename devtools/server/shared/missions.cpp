/*
 * Lists an activity's tasks and pays their levels. The activity registers its rows and its way of
 * paying; `missionsOf` finds them by the request's two types. The one thing stored is the highest
 * claimed level per account, activity and task, while progress is computed from the task's id.
 */
#include "server/shared/missions.hpp"

#include "server/calendar.hpp"
#include "util/text.hpp"

namespace server {
namespace {

// By activity and task.
struct ClaimedLevels : std::map<std::pair<std::string, int>, int> {};

std::string activityOf(const Call& call) { return concat(call["activityType"], "-", call["rankType"]); }

const Missions& missionsOf(const Call& call) {
  const Missions* missions = Registered<Missions>::find(activityOf(call));
  if (!missions) refuse("活动任务不存在");
  return *missions;
}

// Gives a reference into the account's state, so incrementing it records the claim. A task not
// seen before starts at 0.
int& claimedLevel(Call& call, const Value& task) {
  return call.account.of<ClaimedLevels>()[{activityOf(call), task[1].asInt()}];
}

// By its id, a task is short of its first level, or has reached its first or its second.
int64_t progressOf(const Value& task) {
  const Value& levels = task[2];
  // Task 7 gives 7 % 3 = 1 and has just what level 1 needs, task 8 what level 2 needs, and task 9
  // half of level 1. The minimum keeps a task with a single level from pointing past it.
  const int reached = std::min(task[1].asInt() % 3, levels.size());
  return reached == 0 ? levels[1][2].integer() / 2 : levels[reached][2].integer();
}

Value stateOf(Call& call, const Value& task) {
  return Value::list({task[1], progressOf(task), claimedLevel(call, task)});
}

Value list(Call& call) {
  Value states = Value::list();
  for (const Value& task : missionsOf(call).tasks()) states.push(stateOf(call, task));
  return {{"taskInfo", states}};
}

// False when the task's next level has not been reached.
bool claimLevel(Call& call, const Value& task, Value& paid) {
  // Levels count from 1 and are claimed in order, so the next is one above the claimed count. It
  // is absent once the last has been paid, which ends the one-key loop.
  const Value& level = task[2][claimedLevel(call, task) + 1];
  if (level.isAbsent() || level[2].integer() > progressOf(task)) return false;
  ++claimedLevel(call, task);
  missionsOf(call).pay(call.account, Award::listFrom(level[3]));
  for (const Value& award : level[3]) paid.push(award);
  return true;
}

Value claim(Call& call) {
  if (!times(calendarOf(call["activityType"].asInt(), call["rankType"].asInt())).isRunning())
    refuse("活动已结束");
  const bool isOneKey = call["isOneKey"].flag();
  Value states = Value::list(), paid = Value::list();
  for (const Value& task : missionsOf(call).tasks()) {
    // A single claim pays one level of the named task. With `isOneKey` this pays a task's first
    // open level and the loop below the rest, so task 8 with two unclaimed levels gets both.
    if ((!isOneKey && task[1] != call["taskID"]) || !claimLevel(call, task, paid)) continue;
    while (isOneKey && claimLevel(call, task, paid)) {
    }
    // Tasks that paid nothing were skipped above, so an empty list means there was nothing to
    // claim.
    states.push(stateOf(call, task));
  }
  if (states.empty()) refuse("没有可领取的奖励");
  return {{"taskInfo", Value::list({states, paid})}};
}

const Registered<Handler> handlers[] = {{"093700", {list}}, {"093701", {claim}}};

}  // namespace
}  // namespace server
