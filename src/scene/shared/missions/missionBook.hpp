#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/award.hpp"

// An activity's tasks: the server counts their progress, and each level pays the activity's own charge.
namespace missions {

struct Level {
  int level = 0;
  int64_t need = 0;
  Awards awards;
  int64_t amount = 0;  // of the first award, or the plain count that stands in place of a list

  static Level from(const Value& row);
};

struct Task {
  int id = 0;
  std::vector<Level> levels;
  // From the client table `tChapterMission`.
  std::string name, gotoScene;
  bool isRecharge = false;

  static Task from(const Value& row);
};

struct State {
  int taskID = 0;
  int64_t progress = 0;
  int claimedLevel = 0;

  static State from(const Value& row) { return {row[1].asInt(), row[2].integer(), row[3].asInt()}; }
};

// What a one-key claim newly paid one task.
struct TaskTotal {
  int taskID = 0;
  int64_t total = 0;

  bool operator==(const TaskTotal&) const = default;
};

// In the order in which they are listed.
enum class Standing { claimable, unreached, finished };

class Book {
 public:
  Book() = default;
  explicit Book(std::vector<Task> tasks) : tasks_(std::move(tasks)) {}

  void replaceStates(const std::vector<State>& states);
  // Gives the summed amounts of the levels that these states newly claim.
  int64_t storeClaims(const std::vector<State>& changed);
  // Per task that already had a state, the first awards' amounts of the levels these states newly claim;
  // ask before storing them.
  std::vector<TaskTotal> claimTotals(const std::vector<State>& changed) const;

  State stateOf(const Task& task) const;
  Standing standingOf(const Task& task) const;
  // The level that the task works towards; the last one once it is finished.
  Level getCurLevel(const Task& task) const;
  int canGetMission() const;
  std::vector<Task> sortMission() const;

 private:
  std::vector<Task> tasks_;
  std::map<int, State> states_;
};

}  // namespace missions
