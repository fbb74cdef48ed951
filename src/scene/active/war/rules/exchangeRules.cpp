/*
 * Turns rows of the exchange table into items and works out the next price, or the reason for a
 * refusal, from how often an item was exchanged and the points at hand.
 */
#include "scene/active/war/rules/exchangeRules.hpp"

#include <cmath>

#include "data/serverData.hpp"
#include "util/mathlib.hpp"
#include "util/value.hpp"

namespace war {

ExchangeItem ExchangeItem::from(const Value& row) {
  const Awards awards = Award::listFrom(row["rewardFormat"]);
  return {.exchangeID = row["exchangeID"].asInt(),
          .award = awards.empty() ? Award{} : awards.front(),
          .limitTimes = std::max<int64_t>(row["limitTimes"].integer(), 0),
          .integral = row["integral"].integer()};
}

// With `integral` 100 and 2 made, 100 × 1.1025 = 110.25 gives 111.
int64_t ExchangeItem::price(int64_t made) const {
  const double base = static_cast<double>(integral);
  const double rise = std::pow(1.05, static_cast<double>(made));
  return mathlib::wholeOf(std::ceil(base * rise));
}

// The limit is tested first, so a used-up item names that reason even when points are short too.
std::optional<std::string> ExchangeItem::refusal(int64_t made, int64_t points) const {
  if (remaining(made) <= 0) return "已无可兑换次数！";
  if (points < price(made)) return "活动积分不足";
  return std::nullopt;
}

ExchangeTable ExchangeTable::read() { return {serverData::table("warExchange").rows<ExchangeItem>()}; }

}  // namespace war
