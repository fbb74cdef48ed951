#pragma once

#include <map>
#include <optional>
#include <set>

#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/allianceWar/rules/rows.hpp"

// The territory war's rules: clocks, relations, declare states and texts. Pure, and tested by table.
namespace allianceWar {

// -1 before, 0 preview, 1 a war day before its opening, 2 the daily window, 3 after its closing, 4 settling,
// 5 claiming, 6 over; `next` is when that changes.
struct PhaseClock {
  int phase = -1;
  int64_t next = 0;
};

// A record without daily hours opens from 10 to 22 o'clock.
constexpr ActivityTime::Defaults timeDefaults{.pStart = 10, .pEnd = 22};

// `midnight` ends the local day of `now`.
PhaseClock activeState(const ActivityTime& time, int64_t now, int64_t midnight);

struct BattleTimes {
  int64_t dispatchEnd = 0, warStart = 0, resultAt = 0;
};

// Kind 1 an attack, any other a defence.
BattleTimes battleTimes(const BaseConfig& base, int64_t declaredAt, WarSide kind);

// The relations whose result time is still ahead, with their war starts (each list in the reverse of its
// relations' order) and, by alliance, 1 for each own declaration on it plus 2 for each of its on the own.
struct LiveRelations {
  Relations relations;
  std::array<std::vector<int64_t>, 2> warStarts;
  std::map<AllianceKey, int> sums;
};

LiveRelations pruneRelations(Relations relations, const BaseConfig& base, int64_t now);

// From the relation sums: own 0, declared on (sum 1 or 3) 2, else 1.
DeclareState declareState(const AllianceKey& key, const AllianceKey& own,
                          const std::map<AllianceKey, int>& sums);

// The open rows, then those declared on, then the unattackable, each by regions and then power, descending
// for `upDown` 0; the own alliance is left out. Every row's state is set, also the own's.
std::vector<DeclareRow> sortDeclareList(std::vector<DeclareRow>& rows, int upDown, const AllianceKey& own,
                                        const std::set<AllianceKey>& declared);

// Reports newest first. The positions that the own attacks won and no later report took from it, oldest
// first.
std::vector<int> wonPositions(const std::vector<FightReport>& reports, const AllianceKey& own);

// Newest first, and by fight id at equal times.
void sortReports(std::vector<FightReport>& reports);

struct RuleInput {
  std::string voucherName;
  BaseConfig base;
  int pStart = 0, pEnd = 0;
  bool reBack = false;
};

// Numbered "1." on, the line on returned servants only with `reBack`.
std::vector<std::pair<std::string, std::string>> ruleLines(const RuleInput& input);

// Today's declaring window, both ends included.
bool isInDeclareWindow(int64_t dayStart, int64_t now, int pStart, int pEnd, const BaseConfig& base);
// Any time after the day's end hour, when dispatch and cards close.
bool isPastDailyEnd(int64_t dayStart, int64_t now, int pEnd);

}  // namespace allianceWar
