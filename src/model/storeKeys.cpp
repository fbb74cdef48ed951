/*
 * Composes the per-area store key and converts the remembered gift and lucky-buy marks for the
 * store. `LuckyBuyMarks::from` and `toValue` must agree on one layout: a pair of start and flag,
 * then a record of draws by round.
 */
#include "model/storeKeys.hpp"

#include <algorithm>

#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace userModel {

std::string areaPlayerKey() { return concat(runtimeData::data().areaType, data().userID); }

bool hasOpenedFund() { return fundOpened.has(); }

void markFundOpened() { fundOpened.set(1); }

bool GiftsShown::isOfToday() const { return day != -1 && timelib::checkNumIsToday(day); }

bool GiftsShown::listsToday(int64_t giftID) const {
  return isOfToday() && std::ranges::find(giftIDs, giftID) != giftIDs.end();
}

LuckyBuyMarks LuckyBuyMarks::from(const Value& stored) {
  // Only a stored 0 clears the flag, so an empty store reads as already started, as the member's
  // default does.
  LuckyBuyMarks marks{stored[1][1].integer(), !(stored[1][2] == 0)};
  for (const auto& [round, draw] : stored[2].fields())
    marks.draws[round.asInt()] = {draw[1].integer(), draw[2] == 1};
  return marks;
}

Value LuckyBuyMarks::toValue() const {
  Value stored = Value::record();
  for (const auto& [round, draw] : draws)
    stored.set(round, Value::list({draw.at, draw.isPrizeWaiting ? 1 : 0}));
  return Value::list({Value::list({start, hadStarted ? 1 : 0}), stored});
}

}  // namespace userModel
