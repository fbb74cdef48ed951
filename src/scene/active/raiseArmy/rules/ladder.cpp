/*
 * Turns the stage table into mission rows. addStages stores each stage together with the growth
 * needed before it, so the need of a single mission can be computed directly without walking the
 * earlier stages. getDc finds the stage of a mission, rowOf joins need, pay and state, and the two
 * list methods call rowOf for a run of ids. The current mission and the growth reached are passed
 * in each time, so the ladder itself holds only configuration.
 */
#include "scene/active/raiseArmy/rules/ladder.hpp"
#include "util/mathlib.hpp"

#include <algorithm>
#include <limits>

namespace raiseArmy {

// The base starts from 0 on every call, so the table must come in one piece and in order; a stage
// number already stored is overwritten. Missions 1 to 10 at 100 each give the next stage a base of
// 1000. An open-ended stage belongs at the end, since its lastID of -1 gives no usable length.
void Ladder::addStages(const Value& areaDetail) {
  int64_t base = 0;
  for (const Value& row : areaDetail) {
    MissionStage stage{row["missionDC"].asInt(),    base,
                       row["missionMinID"].asInt(), row["missionBigID"].asInt(),
                       row["increase"].integer(),   row["rewardScore"].integer()};
    stages_[stage.stage] = stage;
    // The growth comes from the table: a damaged one holds the ladder at the end of the range.
    base = mathlib::added(base, mathlib::scaled(int64_t(stage.lastID) - stage.firstID + 1, stage.increase));
  }
}

int64_t Ladder::getMissionIncrease(int stage, int missionID) const {
  const auto found = stages_.find(stage);
  if (found == stages_.end()) return 0;
  const MissionStage& s = found->second;
  // With base 1000, firstID 11 and increase 200, mission 13 is the third of its stage and needs
  // 1000 + 200 * 3 = 1600.
  return mathlib::added(s.base, mathlib::scaled(s.increase, int64_t(missionID) - s.firstID + 1));
}

// Stages are tried by ascending number and the first that holds the id wins, which matters if
// ranges overlap.
std::optional<int> Ladder::getDc(int missionID) const {
  for (const auto& [number, stage] : stages_) {
    if (stage.firstID <= missionID && (stage.lastID == -1 || stage.lastID >= missionID)) return number;
  }
  return std::nullopt;
}

std::optional<MissionRow> Ladder::rowOf(int missionID, int currentID, int64_t increase) const {
  const std::optional<int> stage = getDc(missionID);
  if (!stage) return std::nullopt;
  // The stage number came from getDc, so at() finds it. The state starts as notReached, which is
  // what ids after the current one keep.
  MissionRow row{missionID, getMissionIncrease(*stage, missionID), stages_.at(*stage).rewardScore};
  if (missionID < currentID) {
    row.state = MissionState::claimed;
  } else if (missionID == currentID) {
    // Reaching the need exactly is enough: 1600 needed and 1600 grown is ready.
    row.state = row.needed <= increase ? MissionState::ready : MissionState::inProgress;
  }
  return row;
}

std::vector<MissionRow> Ladder::getEndMission(int missionID, int count, bool isInclusive, int currentID,
                                              int64_t increase) const {
  std::vector<MissionRow> rows;
  // Counted wide: a damaged id from an answer may stand at the end of the range.
  const int64_t first = isInclusive ? missionID : int64_t{missionID} + 1;
  // `last` counts from `first`, so up to count + 1 rows come back: id 5 with count 3 gives 5 to 8
  // inclusive, or 6 to 9 otherwise. The cap keeps the cast to int below valid.
  const int64_t last = std::min<int64_t>(first + count, std::numeric_limits<int>::max());
  for (int64_t id = first; id <= last; ++id) {
    const std::optional<MissionRow> row = rowOf(static_cast<int>(id), currentID, increase);
    if (!row) break;
    rows.push_back(*row);
  }
  return rows;
}

std::vector<MissionRow> Ladder::getPreMission(int missionID, int count, int currentID,
                                              int64_t increase) const {
  std::vector<MissionRow> rows;
  // Caps the count at the missions that exist before this one: for id 3 and count 5 it is 2,
  // giving rows 2 and 1. For id 1 or lower the loop does not run.
  const int64_t capped = std::min<int64_t>(count, int64_t{missionID} - 1);
  for (int64_t id = int64_t{missionID} - 1; id >= missionID - capped; --id) {
    // An id that no stage holds is skipped here, whereas getEndMission stops at it.
    if (const std::optional<MissionRow> row = rowOf(static_cast<int>(id), currentID, increase))
      rows.push_back(*row);
  }
  return rows;
}

}  // namespace raiseArmy
