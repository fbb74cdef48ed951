/*
 * Works out the war's phases, battle times, relations, sorted lists and rule texts from the values
 * passed in; the current time is an argument too, so equal input gives equal results. battleTimes
 * is the base for pruneRelations, which drops settled battles and builds the sums that
 * declareState reads. wonPositions expects reports in the order that sortReports makes. Sorting
 * works on the caller's vector, while pruning works on its own copy.
 */
#include "scene/active/allianceWar/rules/rules.hpp"

#include <cmath>

#include "util/mathlib.hpp"
#include "util/minutes.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"

namespace allianceWar {

PhaseClock activeState(const ActivityTime& time, int64_t now, int64_t midnight) {
  using Phase = ActivityTime::Phase;
  // Each phase here keeps its last second and not its first: the clock's phase of the second before, which
  // lasts through the clock's next edge.
  const int64_t last = now - 1;
  // The settlement runs to its own end, even where it outlasts the end of claiming.
  if (time.isSettlingAt(now, ActivityTime::closed)) return {4, time.settledAt()};
  // Searching from the second before lets an edge that falls on `now` itself still be the next
  // one; without a further edge the event's end stands in.
  const int64_t next = time.nextEdge(last).value_or(time.iEnd);
  // Only the running phase leaves the switch; the daily hours below then split it into 1, 2 and 3.
  switch (time.phaseAt(last)) {
    case Phase::before: return {-1, next};
    case Phase::preview: return {0, next};
    case Phase::running: break;
    case Phase::claiming: return {5, next};
    case Phase::settling:
    case Phase::over: return {6, next};
  }
  // Widened first: hours from a damaged answer may lie anywhere in int.
  const int64_t opens = midnight - (24 - int64_t{time.pStart}) * 3600;
  // With hours 10 and 22, opens lies 14 hours before midnight and closes 2 hours before it. At
  // 10:00:00 the phase is still 1, a second later 2; at 22:00:00 it is still 2, a second later 3.
  const int64_t closes = midnight - (24 - int64_t{time.pEnd}) * 3600;
  if (now <= opens) return {1, opens};
  if (now > closes) return {3, midnight};
  return {2, closes};
}

BattleTimes battleTimes(const BaseConfig& base, int64_t declaredAt, WarSide kind) {
  const double dispatch = kind == WarSide::attack ? base.attackDispatchMinutes : base.defenceDispatchMinutes;
  // An absurd declaration time or delay from an answer holds at the end of time instead of overflowing.
  using mathlib::added;
  const int64_t warStart = added(declaredAt, secondsOfMinutes(base.warStartMinutes));
  // Dispatch and war start both count from the declaration, the result from the war start. By the
  // defaults an attack closes dispatch after 10800 seconds, starts after 14400 and is settled
  // after 14405; a defence may dispatch right up to the start.
  return {added(declaredAt, secondsOfMinutes(dispatch)), warStart, added(warStart, base.resultSeconds)};
}

LiveRelations pruneRelations(Relations relations, const BaseConfig& base, int64_t now) {
  LiveRelations live;
  // k is both the WarSide value and the weight added to the sums, while k - 1 is the list's index.
  for (int k = 1; k <= 2; ++k) {
    std::vector<Relation>& list = relations[k - 1];
    // Going backwards, an erase shifts only entries already visited. The test comes before the
    // decrement, so an empty list is skipped and the unsigned index is not used after wrapping.
    for (size_t i = list.size(); i-- > 0;) {
      const BattleTimes times = battleTimes(base, list[i].declaredAt, static_cast<WarSide>(k));
      // A battle whose result time is exactly now is already dropped.
      if (times.resultAt > now) {
        live.warStarts[k - 1].push_back(times.warStart);
      } else {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    // Summing after the pruning keeps ended battles out. Declarations in both directions give 1 +
    // 2 = 3; the sums are clear only while an alliance appears at most once in each list.
    for (const Relation& relation : list) live.sums[relation.other] += k;
  }
  live.relations = std::move(relations);
  return live;
}

DeclareState declareState(const AllianceKey& key, const AllianceKey& own,
                          const std::map<AllianceKey, int>& sums) {
  if (key == own) return DeclareState::own;
  const auto found = sums.find(key);
  const int sum = found == sums.end() ? 0 : found->second;
  // A sum of 2 means that only the other alliance has declared, so the own one may still declare
  // back.
  return sum == 1 || sum == 3 ? DeclareState::declared : DeclareState::open;
}

std::vector<DeclareRow> sortDeclareList(std::vector<DeclareRow>& rows, int upDown, const AllianceKey& own,
                                        const std::set<AllianceKey>& declared) {
  tablelib::bubbleSort(rows, [upDown](const DeclareRow& a, const DeclareRow& b) {
    if (a.regions != b.regions) return upDown == 0 ? a.regions > b.regions : a.regions < b.regions;
    return upDown == 0 ? a.info.power > b.info.power : a.info.power < b.info.power;
  });
  std::vector<DeclareRow> open, onIt, closed;
  for (DeclareRow& row : rows) {
    if (row.key == own) {
      row.state = DeclareState::own;
    } else if (declared.contains(row.key)) {
      // The state is set before push_back, because the result holds copies. Testing declared
      // before isAttackable keeps a row that is both declared on and unattackable in the declared
      // group.
      row.state = DeclareState::declared;
      onIt.push_back(row);
    } else if (!row.isAttackable) {
      row.state = DeclareState::unattackable;
      closed.push_back(row);
    } else {
      row.state = DeclareState::open;
      open.push_back(row);
    }
  }
  open.insert(open.end(), onIt.begin(), onIt.end());
  open.insert(open.end(), closed.begin(), closed.end());
  return open;
}

std::vector<int> wonPositions(const std::vector<FightReport>& reports, const AllianceKey& own) {
  std::vector<int> won;
  // Reports come newest first, so the reverse walk replays them in order of time. Own wins at 7
  // and 9 followed by another alliance's win at 7 leave only 9.
  for (auto report = reports.rbegin(); report != reports.rend(); ++report) {
    if (report->result != ResultCode::attackerWon) continue;
    if (report->attacker == own) {
      // A position of 0 or less names no tile and is left out.
      if (report->wonPosition > 0) won.push_back(report->wonPosition);
    } else {
      std::erase(won, report->wonPosition);
    }
  }
  return won;
}

void sortReports(std::vector<FightReport>& reports) {
  tablelib::bubbleSort(reports, [](const FightReport& a, const FightReport& b) {
    if (a.foughtAt != b.foughtAt) return a.foughtAt > b.foughtAt;
    return a.fightID > b.fightID;
  });
}

std::vector<std::pair<std::string, std::string>> ruleLines(const RuleInput& input) {
  const BaseConfig& base = input.base;
  // Divides as double, so 90 minutes read as 1.5 hours. The last line rounds such a value up to
  // whole hours: a close at 22 less 2 gives 20 as the latest declaring hour, not later than
  // isInDeclareWindow allows.
  const auto hours = [](double minutes) { return minutes / 60; };
  std::vector<std::string> lines{
      stringUtil::format("跨服联盟活动，拥有【{1}】的玩家方可参与活动；", input.voucherName),
      "活动期间，参赛玩家以联盟为单位进行对抗，活动结束时根据联盟拥有的总地区数进行排名领取奖励；",
      stringUtil::format("每个联盟初始拥有{1}个地区，{2}座城池，每拥有{3}个地区将会生成1座城池；",
                         base.startRegions, base.startRegions / base.regionsPerCity, base.regionsPerCity),
      stringUtil::format(
          "联盟每场战斗持续{1}小时，进攻派遣时间为{2}小时，防御派遣时间为{3}小时，同时可发起{4}个宣战；",
          hours(base.warStartMinutes), hours(base.attackDispatchMinutes), hours(base.defenceDispatchMinutes),
          base.maxDeclarations),
      stringUtil::format(
          "活动以盟战的战斗方式进行比拼，论战对方联盟成员门客，每场战斗每名成员可派遣{1}个门客，"
          "每名门客分别可以派遣进攻{2}次，防御{3}次；",
          base.seatsPerMember, base.attackUses, base.defenceUses),
      "活动期间，派遣后未出战的门客与所使用的锦囊将会在结算时返还，可在下次作战时再次派遣或使用；",
      "战斗结束后，参赛成员可查看本盟的进攻/防御战事回放；",
      stringUtil::format(
          "活动期间，每日{1}：00-{2}：00为活动开放时间，每日{1}：00-{3}：00联盟可发起宣战。", input.pStart,
          input.pEnd,
          mathlib::subtracted(input.pEnd, mathlib::wholeOf(std::ceil(hours(base.warStartMinutes)))))};
  // Index 5 is the sixth line, on returned servants and cards, so a line added before it must move
  // this index. Erasing before the numbering leaves no gap.
  if (!input.reBack) lines.erase(lines.begin() + 5);
  std::vector<std::pair<std::string, std::string>> numbered;
  for (size_t i = 0; i < lines.size(); ++i) numbered.emplace_back(concat(i + 1, "."), lines[i]);
  return numbered;
}

bool isInDeclareWindow(int64_t dayStart, int64_t now, int pStart, int pEnd, const BaseConfig& base) {
  // The window closes early enough for a battle to start by the day's end: with hours 10 and 22
  // and a 240 minute delay it runs from 10:00 to 18:00.
  return now >= dayStart + int64_t{pStart} * 3600 &&
         now <= mathlib::subtracted(dayStart + int64_t{pEnd} * 3600, secondsOfMinutes(base.warStartMinutes));
}

// The end second itself does not count as past, in step with activeState, which still gives phase
// 2 then.
bool isPastDailyEnd(int64_t dayStart, int64_t now, int pEnd) { return now > dayStart + int64_t{pEnd} * 3600; }

}  // namespace allianceWar
