#pragma once

#include <optional>
#include <vector>

#include "cUI/rowList.hpp"
#include "scene/active/refute/screens/scene.hpp"

// The bracket of one round tab: matches two to a row, and on the last tab the final battle.
namespace refute {

// The matches a tab lists, and the final shown over the semi-finals on the last tab.
struct TabMatches {
  std::vector<MatchRow> matches;
  std::optional<MatchRow> final;
};
TabMatches tabMatches(const std::vector<BracketRound>& teamInfo, int rounds);

enum class Winner { none, one, two };
// A bye lets the other alliance through, also while the result is open.
Winner winnerOf(const MatchRow& match);
// Names the empty slot "空": the first one when both are empty.
void markByes(MatchRow& match);

// What the list holds for a tab: the final battle first, then so many rows of two matches.
struct BracketPlan {
  bool hasFinal = false;
  int rows = 0;  // of two matches, the final battle's row included in the count when there is one
};
BracketPlan planOf(int tab, const std::vector<RoundRow>& schedule, int64_t matches);

// Fills the list for tab `tab` from the model's `teamInfo`.
void drawBracket(const StagePtr& scene, cui::RowList list, int tab);

}  // namespace refute
