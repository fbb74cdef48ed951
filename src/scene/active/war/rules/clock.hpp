#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/war/rules/rows.hpp"
#include "scene/shared/allianceFight/roundClock.hpp"
#include "util/minutes.hpp"

// The tournament's calendar of races and every question asked of it. Pure: each query takes the moment.
namespace war {

constexpr int64_t countingTime = 300;

// `getTimeStatus`.
struct TimeStatus {
  int status = 0;  // 0 preparation, 1 promotion, 3 first knockout, 2 later knockouts, 4 done, 5 over, 6 early
  int index = 0;   // the race in question
  std::string tip;
  bool isStarted = false;
  int64_t count = 0;  // the leading rows still in contention
};

// `getSaiShiXQTime`, `getFourCtrlTime`, `getTimeStatusType`: a state and seconds or a moment.
struct RaceState {
  int state = 0;
  int64_t seconds = 0;
  bool operator==(const RaceState&) const = default;
};

// `getRankTip`.
struct RankTip {
  std::string text;
  std::string color;
  int kind = 8;  // exit depth: -1 out in the promotion, 0.. out in that knockout, 5 top two, 6 in, 7 early, 8
  int64_t focus = 0;  // a race index; wide, as it may be counted from a race id
};

// The race list and the settings that its queries read.
struct Schedule {
  ActivityTime time;
  BaseConfig base;
  std::vector<Race> table;  // `warTimeConfig`, as the server lists it
  std::vector<Race> races;  // `warTimeConfigSort`
  int auditionNum = 0;      // A
  int finalRound = 0;
  std::vector<allianceFight::RoundRow> timeTip;

  // `warTimeSort`: promotion races by time, then the first log2(N) knockout races by time.
  static Schedule build(const ActivityTime& time, const BaseConfig& base, std::vector<Race> table);

  int size() const { return static_cast<int>(races.size()); }
  // t(i); 0 for index 0 and beyond the list.
  int64_t getFightTime(int index) const;
  const Race* race(int index) const;
  // L, the start of the last promotion race.
  int64_t lastPromotionStart() const { return getFightTime(auditionNum); }
  int64_t lockSeconds() const { return secondsOfMinutes(base.lockMinutes); }
  allianceFight::RoundTimes roundTimes(int index) const;
  // The index of a race by its id; 0 when not listed.
  int indexOf(int warID) const;
  // Both award strips' records: [0] promotion, [1] knockout.
  std::array<ActivityTime, 2> setTimeConfig() const;
  // The promotion's: play from `iStart` to L, then its settlement and claiming.
  ActivityTime promotionStage() const { return setTimeConfig()[0]; }

  TimeStatus getTimeStatus(int64_t now) const;
  int getWarPhase(int64_t now) const;
  allianceFight::WarStage getWarType(int64_t now) const;
  // (counted, reached).
  std::pair<int, int> setCurWarID(int64_t now) const;
  // The index, from 1, of the first race that starts after `time`.
  int nextRaceAfter(int64_t time) const;
  RaceState getSaiShiXQTime(int index, int64_t now) const;
  RaceState getFourCtrlTime(int64_t now) const;
  // (knockout flag, promotion flag): 2 before L, 1 inside the claim window, else 0.
  std::pair<int, int> getGameTimeType(int64_t now) const;
  RaceState getTimeStatusType(int kind, int64_t now) const;
  std::vector<int> getTypeTime() const;
  RaceType getNowTimeType(int64_t now) const;
};

struct RankTipInputs {
  int warPhase = 0;      // `getWarPhase`
  int counted = 0;       // the first of `setCurWarID`
  int failedWarID = -1;  // `checkAllianceFail`
  int rank = 0;          // `myAllianceRank`
};
RankTip getRankTip(const Schedule& schedule, const RankTipInputs& inputs, int64_t now);

}  // namespace war
