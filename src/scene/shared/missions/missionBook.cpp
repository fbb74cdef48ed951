/*
 * Joins an activity's tasks with their claim states and works out what is claimable, what comes
 * next and what a claim paid. Tasks stay fixed while states are replaced or updated by task id; a
 * task without a state counts as having no progress and no claimed level. claimTotals and
 * storeClaims both compare new states with the stored ones, so the totals must be asked for before
 * storing.
 */
#include "scene/shared/missions/missionBook.hpp"

#include <algorithm>

#include "data/clientData.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace missions {

Level Level::from(const Value& row) {
  const Value& award = row[3];
  // The third field is either a plain count or a list of awards; from a list, the amount is the
  // fourth field of the first award.
  if (!award.isTable()) return {row[1].asInt(), row[2].integer(), {}, award.integer()};
  return {row[1].asInt(), row[2].integer(), Award::listFrom(award), award[1][4].integer()};
}

Task Task::from(const Value& row) {
  const Value& about = clientData::table("tChapterMission")[row[1]];
  return {row[1].asInt(), row[2].rows<Level>(), about["name"].text(), about["gotoScene"].text(),
          about["isRecharge"].flag()};
}

void Book::replaceStates(const std::vector<State>& states) {
  states_.clear();
  for (const State& state : states) states_[state.taskID] = state;
}

int64_t Book::storeClaims(const std::vector<State>& changed) {
  int64_t credit = 0;
  for (const State& state : changed) {
    // Stores the new state and gets the old level in one go; a task unseen so far starts from 0.
    // Going from level 1 to 3 with amounts 10, 20 and 30 credits 20 + 30 = 50. A state without a
    // matching task is stored but credits nothing.
    const int before = std::exchange(states_[state.taskID], state).claimedLevel;
    const auto task = std::ranges::find(tasks_, state.taskID, &Task::id);
    if (task == tasks_.end()) continue;
    for (const Level& level : task->levels) {
      if (level.level > before && level.level <= state.claimedLevel)
        credit = mathlib::added(credit, level.amount);
    }
  }
  return credit;
}

std::vector<TaskTotal> Book::claimTotals(const std::vector<State>& changed) const {
  std::vector<TaskTotal> totals;
  for (const State& state : changed) {
    const auto stored = states_.find(state.taskID);
    const auto task = std::ranges::find(tasks_, state.taskID, &Task::id);
    if (stored == states_.end() || task == tasks_.end()) continue;
    const int before = stored->second.claimedLevel;
    if (before == state.claimedLevel) continue;
    const int last = std::min(state.claimedLevel, static_cast<int>(task->levels.size()));
    int64_t total = 0;
    // Takes levels by position: from claimed level 1 to 3 it adds indexes 1 and 2. The cap above
    // keeps a claimed level beyond the list in range.
    for (int index = std::max(before, 0); index < last; ++index)
      total = mathlib::added(total, task->levels[index].amount);
    totals.push_back({state.taskID, total});
  }
  return totals;
}

State Book::stateOf(const Task& task) const {
  const auto found = states_.find(task.id);
  return found == states_.end() ? State{task.id} : found->second;
}

Standing Book::standingOf(const Task& task) const {
  const State state = stateOf(task);
  // Checked first because getCurLevel falls back to the last level, whose need a finished task may
  // well meet.
  if (state.claimedLevel >= std::ssize(task.levels)) return Standing::finished;
  const bool isReached = states_.contains(task.id) && state.progress >= getCurLevel(task).need;
  return isReached ? Standing::claimable : Standing::unreached;
}

// Takes the first level above the claimed one, so the levels have to be in ascending order. A task
// without levels gives an empty Level.
Level Book::getCurLevel(const Task& task) const {
  for (const Level& level : task.levels) {
    if (level.level > stateOf(task).claimedLevel) return level;
  }
  return task.levels.empty() ? Level{} : task.levels.back();
}

int Book::canGetMission() const {
  return static_cast<int>(
      std::ranges::count(tasks_, Standing::claimable, [this](const Task& task) { return standingOf(task); }));
}

std::vector<Task> Book::sortMission() const {
  std::vector<Task> sorted = tasks_;
  // Compares by the order of the Standing values, so claimable tasks come first and finished ones
  // last.
  tablelib::bubbleSort(sorted,
                       [this](const Task& a, const Task& b) { return standingOf(a) < standingOf(b); });
  return sorted;
}

}  // namespace missions
