#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "util/value.hpp"

// Pay missions: numbered from 1, grouped in stages; each asks for a cumulative growth of the theme's stat.
namespace raiseArmy {

struct MissionStage {
  int stage = 0;
  int64_t base = 0;             // what the stages listed before it need together
  int firstID = 0, lastID = 0;  // lastID -1: open-ended
  int64_t increase = 0, rewardScore = 0;
};

enum class MissionState { ready = 0, inProgress = 1, notReached = 2, claimed = 3 };

struct MissionRow {
  int id = 0;
  int64_t needed = 0, pay = 0;
  MissionState state = MissionState::notReached;
  bool operator==(const MissionRow&) const = default;
};

class Ladder {
 public:
  // Adds the configuration rows, in their order, over what is there already.
  void addStages(const Value& areaDetail);
  void clear() { stages_.clear(); }

  int64_t getMissionIncrease(int stage, int missionID) const;
  std::optional<int> getDc(int missionID) const;
  // The row of the given id (or the next) and `count` more, ascending; stops where no stage holds the id.
  std::vector<MissionRow> getEndMission(int missionID, int count, bool isInclusive, int currentID,
                                        int64_t increase) const;
  // Up to `count` rows before the id, descending, never below mission 1.
  std::vector<MissionRow> getPreMission(int missionID, int count, int currentID, int64_t increase) const;
  std::optional<MissionRow> rowOf(int missionID, int currentID, int64_t increase) const;

 private:
  std::map<int, MissionStage> stages_;
};

}  // namespace raiseArmy
