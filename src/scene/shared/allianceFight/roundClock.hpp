#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/node.hpp"

// The tournament's round schedule and the clock that every round row shows: from the lock time the time to
// the start, from the start the time to the result. The match card, the admire results and the match panel
// share it; their rows differ.
namespace allianceFight {

enum class RoundKind : int { rest = 0, promotion = 1, knockout = 2 };
// The stage of the tournament that the ranks and cards speak of; the server's `warType`.
enum class WarStage : int { promotion = 1, knockout = 2 };

// One row of `timeTip`.
struct RoundRow {
  int warID = 0;  // 0 for the rest row
  std::string label;
  RoundKind kind = RoundKind::rest;
  int depth = -1;    // knockout depth, 0 for the first knockout round; -1 for other rows
  int position = 0;  // in the time-ordered round list; 0 for the rest row
  int64_t warIntegral = 0;

  bool isRound() const { return kind != RoundKind::rest; }
  // The label up to its first blank: the round's name.
  std::string name() const;
};

struct RoundTimes {
  int64_t start = 0;
  int64_t result = 0;  // the start plus the counting time
  int64_t lock = 0;    // the start less the lead of the dispatch lock

  static RoundTimes of(int64_t start, int64_t countingTime, int64_t lockSeconds);
};

struct ClockReading {
  enum class Phase { early, locked, running, resulted };
  Phase phase = Phase::early;
  int64_t seconds = 0;  // to the start while locked, to the result while running

  // "开战倒计时：" or "结算倒计时："; empty before the lock and after the result.
  std::string label() const;
};
ClockReading readClock(const RoundTimes& times, int64_t now);

// For a knockout row whose previous round has no result yet: "晋级赛后揭晓" for the first knockout round,
// else the previous row's round name followed by "后揭晓". `index` counts from 0.
std::string revealText(const std::vector<RoundRow>& schedule, size_t index);

struct ClockHooks {
  Fn<void(const ClockReading&)> onTick;  // at once and every second
  Callback atLock;                       // at the lock second, when the clock saw it coming
  Callback atResult;                     // at the result second, likewise
};
// Ticks for as long as `owner` exists.
void runRoundClock(Node owner, const RoundTimes& times, ClockHooks hooks);

}  // namespace allianceFight
