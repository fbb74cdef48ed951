/*
 * Turns raw server table rows into typed theme, item, exchange, pack and tier rows. The lookups
 * first ask Tables::of for the table names of the local or cross-server variant, then read by key
 * or scan. Rank tiers come in three layouts, each with its own reader, and all end up as Tier
 * lists.
 */
#include "scene/active/multiActive/themeConfig.hpp"

#include <algorithm>

#include "data/serverData.hpp"

namespace multiActive {
namespace {

Awards slotOf(const Value& slot) { return Award::listFrom(slot[1]); }

}  // namespace

// Only animations 1 and 2 are taken as they are; a missing value defaults to 3 and, like every
// other number, ends as rise.
ThemeRow ThemeRow::from(const Value& row) {
  const int animation = row["animation"].asInt(3);
  ThemeRow theme{.activeID = row["activeID"].asInt(),
                 .activityUrl = row["activityUrl"].text(),
                 .activityVer = row["activityVer"].integer(),
                 .noticeTxt = row["noticeTxt"].texts(),
                 .maxBlood = row["maxBlood"].integer(),
                 .buttionTxt = row["buttionTxt"].text(),
                 .animation = animation == 1 || animation == 2 ? UseAnimation(animation) : UseAnimation::rise,
                 .rewardID = row["rewardID"]};
  for (const Value& hour : row["timeState"]) theme.timeState.push_back(hour[1].asInt());
  return theme;
}

ItemRow ItemRow::from(const Value& row) {
  return {row["propID"].asInt(), row["maxNum"].integer(), row["integral"].integer()};
}

ExchangeRow ExchangeRow::from(const Value& row) {
  return {row["exchangeID"].asInt(), Award::from(row["exchangeFormat"]), row["limitTimes"].integer(),
          row["integral"].integer()};
}

// Fields are filled by position, so this order must follow the struct's. A missing limitTimes
// becomes -1, which keeps it apart from a limit of 0.
PackRow PackRow::from(const Value& row) {
  return {row["packID"].asInt(),         row["name"].text(),     Award::listFrom(row["rewardFormat"]),
          row["limitTimes"].integer(-1), row["price"].integer(), PackType(row["packType"].asInt())};
}

std::vector<Tier> personalTiers(const Value& rankDetail) {
  std::vector<Tier> tiers;
  for (const Value& row : rankDetail)
    tiers.push_back({.min = row["min"].integer(),
                     .max = row["max"].integer(),
                     .personal = Award::listFrom(row["rewardFormat"])});
  return tiers;
}

// personalTiers supplies the bands, and its flat reading of rewardFormat is dropped again. Value
// positions count from 1 here, so tier k comes from row k + 1.
std::vector<Tier> pairedTiers(const Value& rankDetail) {
  std::vector<Tier> tiers = personalTiers(rankDetail);
  for (size_t k = 0; k < tiers.size(); ++k) {
    const Value& pair = rankDetail[static_cast<int64_t>(k) + 1]["rewardFormat"];
    tiers[k].slots = {slotOf(pair[1]), slotOf(pair[2])};
    tiers[k].personal.clear();
  }
  return tiers;
}

// Rows with the same band share one tier, in order of first appearance. Position 1 fills slot 0
// and any other fills slot 1, so 1~1 at positions 1 and 2 makes one tier with both slots set. A
// repeated position overwrites the earlier awards.
std::vector<Tier> mergedTiers(const Value& rankDetail) {
  std::vector<Tier> tiers;
  for (const Value& row : rankDetail) {
    const int64_t min = row["min"].integer(), max = row["max"].integer();
    auto found = std::ranges::find_if(tiers, [&](const Tier& t) { return t.min == min && t.max == max; });
    if (found == tiers.end()) found = tiers.insert(tiers.end(), Tier{.min = min, .max = max});
    found->slots[row["positionId"].integer() == 1 ? 0 : 1] = Award::listFrom(row["rewardFormat"]);
  }
  return tiers;
}

const Tables& Tables::of(bool isCrossServer) {
  static const Tables local{"allpowerful", "buyItem", "exchangeItem", "newMultiActivity", false};
  static const Tables cross{"areaAllpowerful", "areaBuyItem", "areaExchangeItem", "areaMultiActivity", true};
  return isCrossServer ? cross : local;
}

// This table is scanned, not keyed by activeID; the first match wins, and no match gives nullopt.
std::optional<ThemeRow> themeRow(int activeID, bool isCrossServer) {
  for (const Value& row : serverData::table(Tables::of(isCrossServer).themes))
    if (row["activeID"].integer() == activeID) return ThemeRow::from(row);
  return std::nullopt;
}

std::vector<ItemRow> itemRows(int activeID, bool isCrossServer) {
  return serverData::table(Tables::of(isCrossServer).items)[activeID]["buy"].rows<ItemRow>();
}

// Local tables are keyed by activeID, cross-server ones by areaID: with activeID 5 and areaID 12
// the key is 5 or 12. packRows follows the same rule, but itemRows uses activeID for both.
std::vector<ExchangeRow> exchangeRows(int activeID, int64_t areaID, bool isCrossServer) {
  const Tables& tables = Tables::of(isCrossServer);
  return serverData::table(tables.exchange)[tables.isKeyedByGroup ? areaID : activeID]["exchange"]
      .rows<ExchangeRow>();
}

std::vector<PackRow> packRows(int activeID, int64_t areaID, bool isCrossServer) {
  const Tables& tables = Tables::of(isCrossServer);
  return serverData::table(tables.packs)[tables.isKeyedByGroup ? areaID : activeID]["buyPack"]
      .rows<PackRow>();
}

}  // namespace multiActive
