#pragma once

#include <optional>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "model/award.hpp"

// What the three recruit events share: the rows of `recruitConfig`, the open window, the token test and the
// settlement that the client makes once the server accepts a recruit.
namespace recruit {

// The group event's family in the activity time list.
enum class Family { group = 24 };

struct ServantEntry {
  int servantID = 0;
  int openFlag = 0;  // 0 is not offered; only 1 lights a dot

  bool isShown() const { return openFlag != 0; }
  static ServantEntry from(const Value& row) { return {row[1].asInt(), row[2].asInt()}; }
};

struct RecruitRow {
  // Kept as the server gives it: only 1 is settled here or lights a dot.
  enum class Type { settled = 1, unsettled = 2 };

  int group = 0;
  Type type = Type::settled;
  std::vector<ServantEntry> servants;

  static RecruitRow from(const Value& row);
};

// The row at that position of `recruitConfig`.
std::optional<RecruitRow> recruitRow(int position);

// From the start of play to `iEnd`, both included: the screens show the time after play as ended.
bool isOpenRecord(const ActivityTime& time, int64_t now);
std::vector<ActivityTime> openRecords(int bigType, int64_t now);

// The servant's `unLockFormat`; empty for an id without a row.
Awards unlockCost(int servantID);
// The first cost entry, the only one that the client compares with what the player holds.
std::optional<Award> tokenOf(int servantID);
int64_t heldOf(const Award& token);
bool isAffordable(int servantID);
bool isLocked(int servantID);
// Configured, affordable and still locked: what lights a dot.
bool isRecruitable(int servantID);

// Logs each cost item at the count before the deduction, then pays and unlocks.
void settle(int servantID);

}  // namespace recruit
