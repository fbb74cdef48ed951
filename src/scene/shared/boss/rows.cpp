#include "scene/shared/boss/fightModel.hpp"
#include "scene/shared/boss/rankModel.hpp"
#include "scene/shared/boss/shopModel.hpp"

namespace boss {

DamageRow DamageRow::from(const Value& row) {
  return {{row[5].integer(), row[1].integer()}, row[2].text(), row[4].integer()};
}

PackRow PackRow::from(const Value& row) {
  return {row["buyID"].asInt(), Award::listFrom(row["rewardFormat"]), Award::gold(row["gold"].integer()),
          row["limitTimes"].integer(-1)};
}

bool PackRow::isCharm() const {
  return !awards.empty() && awards.front().kind == Award::Kind::player && awards.front().id == charmValue;
}

namespace {

std::map<int, int64_t> countsOf(const Value& rows) {
  std::map<int, int64_t> counts;
  for (const Value& row : rows) counts[row[1].asInt()] = row[2].integer();
  return counts;
}

int64_t countOf(const std::map<int, int64_t>& counts, int id) {
  const auto found = counts.find(id);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

void ShopCounts::take(const Value& answer) {
  bought = countsOf(answer["buy"]);
  exchanged = countsOf(answer["exchange"]);
}

int64_t ShopCounts::boughtOf(int packID) const { return countOf(bought, packID); }

int64_t ShopCounts::exchangedOf(int exchangeID) const { return countOf(exchanged, exchangeID); }

ExchangeRow ExchangeRow::from(const Value& row) {
  return {row["exchangeID"].asInt(), Award::listFrom(row["rewardFormat"]), row["integral"].integer(),
          row["limitTimes"].integer()};
}

RankRow RankRow::serverFrom(const Value& row) { return {{0, row[1].integer()}, "", row[2].integer()}; }

RankRow RankRow::personalFrom(const Value& row) {
  return {{row[5].integer(), row[1].integer()}, row[2].text(), row[4].integer()};
}

}  // namespace boss
