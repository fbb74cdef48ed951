/*
 * Chooses the tabs of the knockout bracket and turns round phases into header texts and revealed
 * levels. The tabs come from one fixed table, and a tab without `matches` is the last one, which
 * reads the same phase numbers in its own way.
 */
#include "scene/active/war/rules/bracketRules.hpp"

#include <algorithm>

namespace war {
namespace {

const BracketTab allTabs[] = {
    {"32进16强赛", MatchTab{16, 8, 130, 50, "32强联盟", NextRound::ofSixteen}},
    {"16进8强赛", MatchTab{8, 4, 250, 120, "16强联盟", NextRound::ofEight}},
    {"8进4强赛", MatchTab{4, 2, 450, 200, "8强联盟", NextRound::ofFour}},
    {"4强赛", std::nullopt},
};
constexpr int tabCount = 4;

std::string lastTabTitle(int phase) {
  switch (phase) {
    case 1:
    case 2:
    case 7: return "四强赛";
    case 0: return "4强赛";
    default: return "决赛";
  }
}

// By round phase, for the tabs of matches and for the last tab.
void readPhase(BracketHeader& header, bool isLast, int phase) {
  constexpr const char *toStart = "开战倒计时：", *toResult = "结算倒计时：";
  switch (phase) {
    case 0: header.note = "本轮战斗未开始"; break;
    case 1: header.label = toStart; break;
    case 2: header.label = toResult; break;
    // Phase 3 ends a tab of matches, but on the last tab it is the wait for a further start; 4 and
    // 5 differ between the two kinds as well.
    case 3: isLast ? void(header.label = toStart) : void(header.note = "本轮战斗已结束"); break;
    case 4: header.label = isLast ? toResult : "开始倒计时："; break;
    case 5: isLast ? void(header.label = toStart) : void(header.showsStart = true); break;
    case 6: header.label = toResult; break;
    case 7: header.showsStart = true; break;
    default: header.note = "本轮战斗已结束"; break;
  }
}

}  // namespace

std::vector<BracketTab> bracketTabs(int finalRound) {
  // Later rounds are kept and early ones dropped: `finalRound` 5 gives index 0 and all four tabs,
  // 3 gives index 2 and the last two. The clamps leave at least the last tab.
  const int first = tabCount - std::clamp(finalRound, 1, tabCount + 1) + 1;
  return {std::begin(allTabs) + std::clamp(first, 0, tabCount - 1), std::end(allTabs)};
}

BracketHeader readHeader(const BracketTab& tab, int phase, int64_t seconds, int previousPhase,
                         int64_t roundStart) {
  const bool isLast = !tab.matches;
  BracketHeader header{.title = isLast ? lastTabTitle(phase) : tab.name,
                       .startTime = roundStart,
                       .ticks = phase != 5,
                       .seconds = seconds};
  // Until the previous round has reached phase 3, the header shows just the planned `roundStart`,
  // whatever this round's own phase is.
  if (previousPhase != 3) {
    header.showsStart = true;
    return header;
  }
  readPhase(header, isLast, phase);
  // Phases 5 and 7 carry the time itself.
  if (header.showsStart) header.startTime = seconds;
  return header;
}

LastTabReveal revealOf(int phase) {
  // Phase 7 reveals nothing although it is above every threshold below, so it must be taken out
  // first.
  if (phase == 7) return {};
  return {.semiFinals = phase >= 1, .final = phase >= 3, .champion = phase >= 5};
}

}  // namespace war
