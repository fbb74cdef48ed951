// The standing of the alliance, as the tournament works it out from its calendar.
#include "scene/active/war/rules/clock.hpp"
#include "util/text.hpp"

namespace war {
namespace {

constexpr const char* green = "2dbf00";
constexpr const char* red = "ff0000";

}  // namespace

// The early returns make the order matter. In phases 2 and 3 elimination comes first, then the
// final's outcome once its counting time is over, then the rounds in calendar order. A rank of 0
// counts as eliminated there, like one beyond the finalists.
RankTip getRankTip(const Schedule& schedule, const RankTipInputs& in, int64_t now) {
  const int finalists = schedule.base.finalists, n = schedule.size(), last = schedule.auditionNum;
  const int rank = in.rank;
  const int64_t finalEnd = schedule.getFightTime(n) + countingTime;
  const RankTip out{"很遗憾大人所在联盟已被淘汰！", red, -1, last};
  const RankTip toFinal{"恭喜大人所在的联盟成功晋级决赛！", green, 6, n - 1};
  const auto topTwo = [&]() -> std::optional<RankTip> {
    if (rank == 1) return RankTip{"恭喜大人所在的联盟成功夺得冠军！", green, 5, n};
    if (rank == 2) return RankTip{"恭喜大人所在的联盟成功夺得亚军！", green, 5, n};
    return std::nullopt;
  };
  // Each level of depth halves the field: 8 finalists give 8 at depth 0, 4 at depth 1 and 2 at
  // depth 2.
  const auto size = [&](const allianceFight::RoundRow& w) { return finalists >> w.depth; };
  const auto stopped = [&](const allianceFight::RoundRow& w) {
    return RankTip{concat("很遗憾大人所在联盟止步", size(w), "强！"), red, w.depth, last + w.depth + 1};
  };
  const auto& rows = schedule.timeTip;

  if (in.warPhase == 0 || in.warPhase == 1)
    return {concat("联盟排名前", finalists, "强即可晋级淘汰赛！"), "ffc000", 7, in.counted};
  if (in.warPhase == 2 || in.warPhase == 3) {
    if (rank > finalists || rank == 0) return out;
    if (now >= finalEnd)
      if (const auto top = topTwo()) return *top;
    // A round's window opens at the fight before it and lasts through its own counting, so
    // neighbouring windows overlap and the earlier round wins. A lost round returns here once its
    // counting is over, before a later round could report an advance.
    for (const auto& w : rows) {
      if (w.kind != allianceFight::RoundKind::knockout) continue;
      const int64_t start = schedule.getFightTime(w.position);
      if (schedule.getFightTime(w.position - 1) <= now && now < start + countingTime && rank <= finalists) {
        // Compared by address, which works because `w` refers into `rows`; a copy would never
        // match.
        if (&w == &rows.back()) return toFinal;
        if (size(w) == finalists) return {"恭喜大人所在的联盟成功晋级淘汰赛！", green, 6, last};
        return {concat("恭喜大人所在的联盟成功晋级", size(w), "强！"), green, 6, int64_t{w.warID} - 1};
      }
      if (in.failedWarID == w.warID && now >= start + countingTime) return stopped(w);
    }
    return {"恭喜大人所在的联盟成功晋级淘汰赛！", green, 6, last};
  }
  if (in.warPhase == -1) {
    if (rank > finalists || rank == 0) return out;
    if (now < finalEnd && rank <= 2) return toFinal;
    if (now >= finalEnd)
      if (const auto top = topTwo()) return *top;
    for (const auto& w : rows)
      if (w.kind == allianceFight::RoundKind::knockout && in.failedWarID == w.warID) return stopped(w);
  }
  // Reached by other phases, and in phase -1 by a finalist for whom no case above held.
  return {"", "ffa000", 8, n};
}

}  // namespace war
