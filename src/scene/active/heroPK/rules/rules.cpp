/*
 * Answers where the tournament stands at a given time and what follows for players and their
 * matches. raceInfoAt takes the phase from phaseAt, then lets walkRaces find the current race;
 * getIsDie reads the resulting RaceInfo to tell whether a rank fell, and in which round. The race
 * counts serve both as table positions and as round ids, so the arithmetic relies on ids that run
 * from 1 in table order, qualifiers first. DispatchBook keeps live and committed copies, so that
 * edits can be dropped.
 */
#include "scene/active/heroPK/rules/rules.hpp"

#include <algorithm>

#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"

namespace heroPK {
namespace {

constexpr const char* decidesTop = "本轮将决出前{1}名枭雄晋级下一轮决赛";
constexpr int mostSearches = 10;

int64_t raceTime(const Config& config, int position) {
  return position >= 1 && position <= std::ssize(config.races) ? config.races[position - 1].time : 0;
}

int64_t powerOfTwo(int64_t exponent) {
  return exponent <= 0 ? 1 : int64_t{1} << std::min<int64_t>(exponent, 62);
}

Phase phaseAt(const Config& config, const ActivityTime& time, const std::set<int>& calcus, int64_t now) {
  const int A = config.auditionNum, F = config.finalRound;
  const int64_t S = config.base.countingSeconds();
  const int64_t Q = raceTime(config, A), F1 = raceTime(config, A + 1), FL = raceTime(config, A + F);
  int64_t first = mathlib::added(Q, S), second = mathlib::added(F1, S), third = mathlib::added(FL, S);
  // A race found here needs no counting span, so its phase ends at the race's own time instead of
  // S later.
  if (calcus.contains(A)) {
    first = Q;
  } else if (calcus.contains(A + 1)) {
    second = F1;
  } else if (calcus.contains(A + F)) {
    third = FL;
  }
  if (now < timelib::get24Sec(time.iStart)) return Phase::preparation;
  if (now < first) return Phase::qualifier;
  if (now < second) return Phase::rest;
  if (now < third) return Phase::final;
  // The settlement runs to its own end, even where it outlasts the end of claiming.
  return now < time.settledAt() ? Phase::settlement : Phase::over;
}

void walkRaces(RaceInfo& info, const Config& config, const std::set<int>& calcus, int64_t now,
               int64_t dayEnd) {
  const int64_t S = config.base.countingSeconds();
  const int A = config.auditionNum, F = config.finalRound;
  for (size_t i = 0; i < config.races.size(); ++i) {
    const RaceRow& race = config.races[i];
    const int64_t end = calcus.contains(race.roundID) ? race.time : mathlib::added(race.time, S);
    // The first race that has not ended is the current one, which relies on the table being in
    // time order.
    if (now >= end) continue;
    info.nowRound = race.roundID;
    info.state = now < race.time ? RaceState::waiting : RaceState::counting;
    info.downTime = info.raceState == Phase::preparation ? dayEnd
                    : info.state == RaceState::waiting   ? race.time
                                                         : mathlib::added(race.time, S);
    if (info.raceState <= Phase::qualifier) {
      info.mainTopText = stringUtil::format(decidesTop, config.finalists());
    } else if (i + 1 == config.races.size()) {
      info.mainTopText = "本轮将选出冠军";
      info.nowPromotionRank = 2;
    } else {
      // A damaged round id lies anywhere in int's range: the exponent is taken in int64_t.
      const int64_t n = powerOfTwo(int64_t{A} + F - race.roundID);
      // With A = 3 and F = 5, round 5 gives n = 2^3 = 8 players to advance, and the 16 still
      // playing as nowPromotionRank.
      info.mainTopText = stringUtil::format(decidesTop, n);
      info.nowPromotionRank = mathlib::scaled(n, 2);
    }
    return;
  }
  // No race is left, so the walk overrules the phase it was given; nowRound and downTime keep the
  // values raceInfoAt set beforehand.
  info.raceState = Phase::settlement;
  info.nowPromotionRank = 1;
}

}  // namespace

bool hasEnded(const ActivityTime& time, int64_t now) {
  return time.phaseAt(now) == ActivityTime::Phase::over;
}

RaceInfo raceInfoAt(const Config& config, const ActivityTime& time, const std::set<int>& calcus,
                    int64_t now) {
  const int A = config.auditionNum, F = config.finalRound;
  RaceInfo info{.raceState = phaseAt(config, time, calcus, now),
                .mainTopText = "活动结束冠军已诞生，请大人及时领奖",
                .nowRound = A + F + 1,
                .downTime = time.iEnd,
                .lastQualifierTime = raceTime(config, A)};
  if (info.raceState <= Phase::final) {
    walkRaces(info, config, calcus, now, timelib::get24Sec(time.iStart));
  } else {
    info.nowPromotionRank = 1;
  }
  return info;
}

Fall getIsDie(const Config& config, const RaceInfo& info, const std::set<int>& calcus,
              const FallQuery& query) {
  const int rank = query.rank;
  if (info.raceState < Phase::rest || (rank > 0 && rank <= info.nowPromotionRank)) return {};
  const int A = config.auditionNum, F = config.finalRound;
  Fall fall{.isDie = true};
  if (rank <= 0 || rank > config.finalists()) {
    fall.strRace = "晋级赛";
    fall.round = A;
  } else {
    // i counts rounds back from the last. For rank 5 of 32 it stops at 2, since 8 is the first
    // power not below 5: the fall is in "8强决赛", round A + F - 2. The bound on F keeps the round
    // past the qualifiers.
    int i = 0;
    while (i + 1 < F && powerOfTwo(i + 1) < rank) ++i;
    fall.strRace = stringUtil::format("{1}强决赛", powerOfTwo(i + 1));
    fall.round = A + F - i;
  }
  if (query.isViewerPlayer) {
    const bool isConfirmed = fall.round == A ? query.isQualifierSettled : calcus.contains(fall.round);
    if (!isConfirmed) return {};
  }
  return fall;
}

int firstUnclaimedWin(const std::vector<MatchRow>& rows, const PlayerKey& side, const std::set<int>& claimed,
                      std::set<int>* decided) {
  int first = 0;
  // The walk goes on past the first win because `decided` needs the rows behind it; the order of
  // the rows, not the smallest id, settles which win is first.
  for (const MatchRow& row : rows) {
    if (row.roundID < 0) continue;
    if (first == 0 && row.isWonBy(side) && !claimed.contains(row.roundID)) first = row.roundID;
    if (decided && row.result != MatchResult::open) decided->insert(row.roundID);
  }
  return first;
}

std::vector<MatchRow> orderMatches(std::vector<MatchRow> rows, const Config& config) {
  // Padding goes by count: with 2 rows and 8 races, the ids of races 3 to 8 are added, so the rows
  // given must be those of the first races.
  for (size_t i = rows.size(); i < config.races.size(); ++i)
    rows.push_back({.roundID = config.races[i].roundID});
  tablelib::bubbleSort(rows, [](const MatchRow& a, const MatchRow& b) { return a.roundID < b.roundID; });
  std::vector<MatchRow> ordered;
  // The separator goes in after the sort, as its id of -1 would otherwise carry it to the front.
  for (size_t i = 0; i < rows.size(); ++i) {
    ordered.push_back(rows[i]);
    const bool isLastQualifier = config.typeOf(rows[i].roundID) == RaceType::qualifier &&
                                 i + 1 < rows.size() && config.typeOf(rows[i + 1].roundID) == RaceType::final;
    if (isLastQualifier) ordered.push_back({.roundID = MatchRow::restDay});
  }
  return ordered;
}

void pushSearch(std::vector<SavedSearch>& searches, const SavedSearch& entry) {
  // Erasing first moves a repeated player to the front with the newer name. `entry` must not refer
  // to an element of `searches`, since the erase shifts elements before the insert reads it.
  std::erase_if(searches, [&](const SavedSearch& each) {
    return each.areaType == entry.areaType && each.userID == entry.userID;
  });
  searches.insert(searches.begin(), entry);
  if (std::ssize(searches) > mostSearches) searches.resize(mostSearches);
}

int replayOutcome(int code, bool isOneEmpty, bool isTwoEmpty, RaceType raceType) {
  if (!isOneEmpty || !isTwoEmpty || code == 3) return code;
  // With nobody sent, a qualifier is lost whatever the code says, so even a 1 turns into 4; in a
  // final a 1 becomes 5.
  if (raceType == RaceType::qualifier) return 4;
  return code == 1 ? 5 : 4;
}

// Live and committed counts are replaced alike, so revert() cannot bring back earlier ones; the
// line-ups stay as they are.
void DispatchBook::reset(const std::map<int, DispatchCount>& counts) { live_ = committed_ = counts; }

void DispatchBook::setLineUp(int roundID, std::vector<int> servantIDs) {
  lineUps_[roundID] = committedLineUps_[roundID] = std::move(servantIDs);
}

DispatchBook::Left DispatchBook::getHaveSend(int servantID, const Base& base) const {
  const auto count = live_.find(servantID);
  if (count == live_.end()) return {base.dispatches(), false};
  // With 3 dispatches and 2 restores, 3 used of 3 leaves 0 but is not exhausted, as the limit can
  // still grow to 5; 5 used of 5 is.
  const int64_t remaining = count->second.limit - count->second.used;
  return {remaining,
          remaining <= 0 && count->second.limit >= mathlib::added(base.restores(), base.dispatches())};
}

void DispatchBook::setHaveSend(int servantID, Op op, const Base& base) {
  const auto count = live_.find(servantID);
  if (count == live_.end()) {
    // A servant without an entry has the full allowance, so a withdrawal has nothing to give back
    // and adds no entry.
    if (op == Op::dispatch) live_[servantID] = {1, base.dispatches()};
    if (op == Op::restore)
      live_[servantID] = committed_[servantID] = {0, mathlib::added(base.dispatches(), 1)};
    return;
  }
  if (op == Op::dispatch) ++count->second.used;
  if (op == Op::withdraw) --count->second.used;
  // A restore enters the committed counts too, so revert() undoes dispatches but keeps it: from an
  // allowance of 3, a first dispatch and a restore give live {1, 4} and committed {0, 4}.
  if (op == Op::restore) {
    ++count->second.limit;
    const auto kept = committed_.find(servantID);
    if (kept != committed_.end()) {
      ++kept->second.limit;
    } else {
      committed_[servantID] = {0, count->second.limit};
    }
  }
}

void DispatchBook::commit() {
  committed_ = live_;
  committedLineUps_ = lineUps_;
}

void DispatchBook::revert() {
  live_ = committed_;
  lineUps_ = committedLineUps_;
}

const std::vector<int>& DispatchBook::lineUp(int roundID) const {
  // The static empty list gives an unknown round something to refer to without adding an entry to
  // the map.
  static const std::vector<int> none;
  const auto found = lineUps_.find(roundID);
  return found == lineUps_.end() ? none : found->second;
}

}  // namespace heroPK
