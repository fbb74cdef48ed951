/*
 * Turns rows of the recharge tables and the player's standing into tiers that can be asked for
 * their state, and puts yuan amounts into the text the player sees. Ladder::from joins a table's
 * tiers with progress and claimed thresholds, and the state queries read nothing else.
 * PriceDisplay::current settles unit and ratio once; daily and rebate then take their number from
 * shown.
 */
#include "scene/active/rechargeAward/tiers.hpp"

#include <algorithm>
#include <cmath>

#include "data/runtimeData.hpp"
#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "sdks/payment.hpp"
#include "util/text.hpp"

namespace rechargeAward {
namespace {

const Registered<serverData::Schema> schemas[] = {
    {"activityRecharge", {"9520", {"RMB", "gold", "unLockRMB"}}},
    {"activityDayRecharge", {"9521", {"RMB", "title", "rewardFormat", "unLockRMB", "isDaily"}}},
    {"accumulativeRechargeConfig", {"9522", {"totalDay", "title", "rewardFormat"}}},
};

}  // namespace

Tier Tier::from(const Value& row) {
  // `rewardFormat` wins where a row has both cells; a cell that is no table is read as a plain
  // amount of gold.
  const Value& awards = row.has("rewardFormat") ? row["rewardFormat"] : row["gold"];
  return {.threshold = row["RMB"].integer(row["totalDay"].integer()),
          .isChained = row["unLockRMB"].integer() > 0,
          .isDaily = row["isDaily"] == 1,
          .isBareGold = !awards.isTable(),
          .title = row["title"].text(),
          .awards = awards.isTable() ? Award::listFrom(awards) : Awards{Award::gold(awards.integer())}};
}

Ladder Ladder::from(std::string_view tableName, const Value& standing) {
  // The standing holds progress at 1 and the claimed thresholds at 2.
  return {serverData::table(tableName).rows<Tier>(), standing[1].integer(), standing[2].integers()};
}

bool Ladder::isClaimed(int index) const {
  // Claims are matched by threshold, so tiers that share one count as claimed together. The range
  // test must come first, because at() throws outside 1 to size().
  return index >= 1 && index <= size() && std::ranges::count(claimed, at(index).threshold) > 0;
}

TierState Ladder::state(int index) const {
  if (isClaimed(index)) return TierState::claimed;
  return at(index).threshold <= progress ? TierState::claimable : TierState::ahead;
}

bool Ladder::hasClaimable() const {
  for (int index = 1; index <= size(); ++index) {
    if (state(index) == TierState::claimable) return true;
  }
  return false;
}

PriceDisplay PriceDisplay::current() {
  if (runtimeData::other()["isLocalPrice"] != 1) return {};
  PriceDisplay display{.isLocal = true, .unit = runtimeData::data().priceUnit};
  const auto& local = runtimeData::data().productList;
  const auto offered = sdk::getProductList();
  // The ratio compares the first entry of each list, and stays 1 when either is empty or the
  // offered price is not positive, which also avoids a division by zero.
  if (!local.empty() && !offered.empty() && offered.begin()->second.showPrice > 0)
    display.ratio = local.begin()->second.showPrice / offered.begin()->second.showPrice;
  return display;
}

int64_t PriceDisplay::shown(int64_t yuan) const {
  // 100 * 0.07 comes out a hair above 7, which must not round up to 8.
  constexpr double slack = 1e-7;
  // Fractions round up: at a ratio of 0.07, 30 yuan gives 2.1 and shows as 3.
  return floorToInteger(std::ceil(yuan * ratio - slack));
}

std::string PriceDisplay::daily(int64_t yuan) const {
  return concat(shown(yuan), unit.empty() ? "元" : " " + unit);
}

std::string PriceDisplay::rebate(int64_t yuan) const {
  return concat(unit.empty() ? "¥" : unit + ": ", shown(yuan));
}

}  // namespace rechargeAward
