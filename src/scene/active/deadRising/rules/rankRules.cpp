/*
 * Prepares the dates and award cards of the rank view from plain values, with no state of its own.
 * The two functions are independent: one picks the end date that a strip runs on, the other folds
 * tier rows into one card per rank range.
 */
#include "scene/active/deadRising/rules/rankRules.hpp"

#include <algorithm>

namespace deadRising {

ActivityTime stripTime(const ActivityTime& time, int64_t earlyEnd, int64_t now) {
  // The comparison relies on the phases being declared in order of time. It reads the real dates,
  // not the early end.
  if (time.phaseAt(now) > ActivityTime::Phase::running) return time;
  ActivityTime early = time;
  early.aEnd = earlyEnd;
  return early;
}

std::vector<TierPair> tierPairs(const std::vector<TierRow>& rows) {
  std::vector<TierPair> pairs;
  for (const TierRow& row : rows) {
    auto pair = std::find_if(pairs.begin(), pairs.end(), [&row](const TierPair& pair) {
      return pair.first == row.first && pair.last == row.last;
    });
    // Inserting may move the vector's storage, so the search result is replaced by the iterator
    // that insert returns. Pairs keep the order in which their ranges first appear.
    if (pair == pairs.end()) pair = pairs.insert(pairs.end(), {row.first, row.last, {}});
    Awards& list = pair->lists[row.listCode == 4 ? 1 : 0];
    list.insert(list.end(), row.awards.begin(), row.awards.end());
  }
  return pairs;
}

}  // namespace deadRising
