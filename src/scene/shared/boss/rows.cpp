/*
 * Turns raw answer rows, read by position or by key, into the typed packs, exchanges, purchase
 * counts and rankings the boss screens use. The `from` functions only build values, while
 * ShopCounts keeps the two count maps that are asked for by id after take has filled them.
 */
#include "model/boss/rules.hpp"
#include "scene/shared/boss/fightModel.hpp"
#include "scene/shared/boss/rankModel.hpp"
#include "scene/shared/boss/shopModel.hpp"
#include "util/counts.hpp"

namespace boss {

DamageRow DamageRow::from(const Value& row) {
  return {{row[5].integer(), row[1].integer()}, row[2].text(), row[4].integer()};
}

// A personal ranking keeps the answer's order and its own rank and score. A server ranking is
// sorted first, because a row's place is its position after sorting: if `ownArea` is the third
// row, ownRank becomes 3 and ownScore that row's score, replacing the values from "myRank". If
// `ownArea` is not listed, the "myRank" values stand.
RankList rankListFrom(const Value& answer, RankKind kind, int64_t ownArea) {
  const Value& own = answer["myRank"];
  RankList list{.ownRank = Rank::from(own[1]), .ownScore = own[2].integer()};
  if (kind == RankKind::personal) {
    for (const Value& row : answer["rank"]) list.rows.push_back(RankRow::personalFrom(row));
    return list;
  }
  list.ownScore = own[3].integer(own[2].integer());
  std::vector<ServerScore> servers = answer["rank"].rows<ServerScore>();
  sortServers(servers);
  for (size_t place = 1; place <= servers.size(); ++place) {
    const ServerScore& row = servers[place - 1];
    list.rows.push_back({{0, row.area}, "", row.score});
    if (row.area == ownArea) list.ownRank = Rank(int(place)), list.ownScore = row.score;
  }
  return list;
}

PackRow PackRow::from(const Value& row) {
  return {row["buyID"].asInt(), Award::listFrom(row["rewardFormat"]), Award::gold(row["gold"].integer()),
          row["limitTimes"].integer(-1)};
}

// Only the first award decides, so a pack with the charm further down its list is sold as an
// ordinary one. The empty check has to come before front().
bool PackRow::isCharm() const {
  return !awards.empty() && awards.front().kind == Award::Kind::player && awards.front().id == charmValue;
}

namespace {

// An id that appears twice keeps the count of its last row.
std::map<int, int64_t> countsOf(const Value& rows) {
  std::map<int, int64_t> counts;
  // Held as counts, so that a buy or an exchange raises them by one without overflow.
  for (const Value& row : rows) counts[row[1].asInt()] = countFrom(row[2]);
  return counts;
}

// An id without a row counts as 0, and looking it up adds no entry.
int64_t countOf(const std::map<int, int64_t>& counts, int id) {
  const auto found = counts.find(id);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

// Both maps are replaced whole, so an id that the new answer leaves out goes back to 0.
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
