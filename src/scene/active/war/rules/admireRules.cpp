/*
 * Decides the texts, buttons and opening scroll position of the admire results from plain values;
 * the functions share no state and can be called in any order.
 */
#include "scene/active/war/rules/admireRules.hpp"

#include <string>

namespace war {

std::string admireRankText(int64_t activityRank, std::optional<int> enteredPlace, size_t enteredCount,
                           int64_t finalists) {
  if (activityRank != 0) return std::to_string(activityRank);
  if (enteredPlace) return std::to_string(*enteredPlace);
  // Needs an exact match: with 32 finalists, 32 entered give "32+" but 40 give "100+".
  if (static_cast<int64_t>(enteredCount) == finalists) return std::to_string(finalists) + "+";
  return "100+";
}

double admireScrollOffset(int claimable, int settled, int rows, double pitch, double window) {
  if (claimable == 1) return 0;
  // With ten rows and the default sizes, `claimable` 3 gives -360, two rows down the list; none
  // claimable and seven settled give -1080, where the last four rows fill the window.
  if (claimable > 0 && claimable < rows - 4) return -(claimable - 1) * pitch;
  if (rows > 4 && settled <= rows - 4) return -settled * pitch;
  if (rows > 4) return -rows * pitch + window;
  return 0;
}

CardButton cardButtonOf(int result, bool isClaimed) {
  if (result == 1) return isClaimed ? CardButton::replay : CardButton::claim;
  return result == -1 ? CardButton::replay : CardButton::none;
}

UnrevealedLine unrevealedLine(int firstLostKnockout, const std::string& revealText, int timeStatus,
                              int64_t activityRank, int64_t finalists) {
  constexpr const char* out = "大人膜拜的联盟已被淘汰";
  if (firstLostKnockout != -1) return {out, true};
  const bool isAfterPromotion = timeStatus == 2 || timeStatus == 3 || timeStatus == -1;
  // Rank 0 means no rank, which counts as out once the promotion is over.
  if (isAfterPromotion && (activityRank > finalists || activityRank == 0)) return {out, true};
  return {revealText, false};
}

}  // namespace war
