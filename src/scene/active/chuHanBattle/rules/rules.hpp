#pragma once

#include <optional>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/chuHanBattle/rules/stored.hpp"

// The siege's rules over the server's figures: rounds, phases, the main list, rights and the entry's dot.
namespace chuHanBattle {

// 0 before the start, -1 once over, else the id of the round running at `time`.
int roundStateAt(int64_t time, const std::vector<RoundRow>& rounds, const ActivityTime& run);

// The clock's phases, over the activity's record with play ending at the fighting end: the preview, the
// rounds, the settlement and claiming, which a win brings forward. Past the end of claiming the siege still
// shows claiming, its count at zero.
using Phase = ActivityTime::Phase;

// The record with play ending at `fightingEnd`, which a win brings forward.
ActivityTime fightingClock(ActivityTime run, int64_t fightingEnd);

struct PhaseResult {
  Phase phase = Phase::claiming;
  int64_t left = 0;
  int outKind = 0, outNum = 0;
  int64_t outTime = 0;
  int endKind = 0;  // after a win: 1 the winning round runs on, 2 past it
};

struct PhaseInput {
  ActivityTime run;
  int64_t fightingEnd = 0;
  bool isActiveOver = false;
  const std::vector<RoundRow>& rounds;
};

// Nothing before the preview.
std::optional<PhaseResult> phaseAt(int64_t now, const PhaseInput& input);

// The general list with its elimination line, for the round running.
std::vector<MainEntry> mainList(const std::vector<GeneralRow>& generals, const RoundRow& round,
                                bool isActiveOver, int64_t now);

// The figures of the player that decide his right.
struct JoinFacts {
  bool isEntitled = false;  // as the server counts it
  Rank servantRank, personalRank;
  int64_t certificates = 0, vouchers = 0;
};
JoinState joinStateOf(const JoinFacts& facts);

// The entry's red dot, from the stored record alone; `run` is the edition's time record.
bool isRedDot(const StoredRecord& record, const std::optional<ActivityTime>& run, int64_t now);

}  // namespace chuHanBattle
