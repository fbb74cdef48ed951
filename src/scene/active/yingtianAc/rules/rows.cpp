/*
 * Patches the player's own row into the ranking by user id, then sorts the whole list, since one
 * changed prestige can move the row past several others.
 */
#include "scene/active/yingtianAc/rules/rows.hpp"

#include "util/tablelib.hpp"

namespace yingtianAc {

void standOwnRow(std::vector<MainRankRow>& rows, const MainRankRow& own, int64_t now) {
  const auto found = std::ranges::find(rows, own.userID, &MainRankRow::userID);
  if (found == rows.end()) {
    rows.push_back({own.userID, own.name, own.prestige, now});
  } else if (found->prestige != own.prestige) {
    // Stamped only on a change: a fresh time on the same prestige would drop the player behind
    // others tied with it.
    found->prestige = own.prestige;
    found->reachedAt = now;
  }
  tablelib::bubbleSort(rows, [](const MainRankRow& a, const MainRankRow& b) {
    return a.prestige != b.prestige ? a.prestige > b.prestige : a.reachedAt < b.reachedAt;
  });
}

}  // namespace yingtianAc
