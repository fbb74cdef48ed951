#pragma once

#include <string>
#include <vector>

#include "scene/active/show/rules/chance.hpp"
#include "scene/active/show/rules/kinds.hpp"
#include "scene/active/show/rules/lines.hpp"
#include "scene/active/show/rules/rows.hpp"

namespace show {

// The place screen lists the first five; an own entrant further down takes the fifth row. Doing it twice
// gives the same rows.
constexpr int topRowCount = 5;
void pinOwnRow(std::vector<EntrantRow>& rows, int ownRank, const EntrantRow& own);
// The rank shown beside row `position` (1 based).
int shownRank(int position, int ownRank);

// The chatter's next line: scripts run through once, then repeat their tail.
int nextChatterLine(int rankType, int placeID, int index);
struct BubbleSpot {
  double x = 0, y = 0;
};
BubbleSpot bubbleSpot(int placeID, Speaker speaker);
// A bubble faces its speaker: the host of place 1, the second speaker elsewhere.
bool isBubbleMirrored(int placeID, Speaker speaker);

// The rule lines under a place.
struct PlaceRuleContext {
  bool hasDispatched = false, isSinglePlace = false, canSupport = false;
  int supportFlag = 1, rankLimit = 0, vipLimit = 0;
};
std::vector<std::string> placeRuleLines(const ShowKind& kind, const PlaceRuleContext& context);

// A newcomer of attribute `attribute` counted into both totals, with one point of support.
Percentage expectedChance(int64_t attribute, int64_t totalAttribute, int64_t totalSupport);
std::vector<std::string> dispatchWarnings(const ShowKind& kind, bool isSinglePlace);

// The winner shown after a step back (-1) or on (+1), wrapping round.
int stepWinner(int index, int count, int direction);

}  // namespace show
