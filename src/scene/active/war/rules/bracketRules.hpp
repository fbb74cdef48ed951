#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the knockout bracket shows, apart from drawing it: its tabs, their layouts and the header of each.
namespace war {

// The field that a tab's winners go on to, which names a slot still to be decided.
enum class NextRound : int { none = 0, ofSixteen = 1, ofEight = 2, ofFour = 3 };

// The layout of a tab of matches.
struct MatchTab {
  int matches = 0, rows = 0;
  double rowPitch = 0, slotGap = 0;
  const char* placeholder = "";
  NextRound gameType = NextRound::none;  // for `selectWinName`
};

struct BracketTab {
  std::string name;
  std::optional<MatchTab> matches;  // none: the semi-finals, the final and the champion
};

// One tab per knockout round in use, the earliest first; `finalRound` from 2 to 5.
std::vector<BracketTab> bracketTabs(int finalRound);

// What the header of a tab shows. `phase` is the round's phase, `previousPhase` the previous round's.
struct BracketHeader {
  std::string title;
  std::string label;        // before the count-down; empty: no count-down
  std::string note;         // in place of the count-down
  bool showsStart = false;  // "开战时间：" and a time
  int64_t startTime = 0;
  bool ticks = false;  // a one-second count-down from `seconds` runs, shown or not
  int64_t seconds = 0;
};
BracketHeader readHeader(const BracketTab& tab, int phase, int64_t seconds, int previousPhase,
                         int64_t roundStart);

// What the last tab shows of its three levels in round phase `phase`.
struct LastTabReveal {
  bool semiFinals = false, final = false, champion = false;
};
LastTabReveal revealOf(int phase);

}  // namespace war
