/*
 * Translates the tournament's table rows and server answers into typed structs. `schemas`
 * registers the tables' field names; races and plan cards are read by those names, while the
 * answers and `warBaseConfig` are read by position, counted from 1. Each `from` converts its own
 * row and nothing else, so `RankRow::place`, which depends on the list, stays 0 here.
 */
#include "scene/active/war/rules/rows.hpp"

#include "data/schema.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "util/minutes.hpp"
#include "util/value.hpp"

namespace war {
namespace {

// A kind the tournament does not know reads as none.
PlanKind planKindOf(int wire) {
  // The range is checked before the cast, so a wire value of 3 becomes `none` and not a `PlanKind`
  // without a name.
  return wire == 1 || wire == 2 ? static_cast<PlanKind>(wire) : PlanKind::none;
}

// A field read by name below, such as `raceTime`, is listed here under its table, and the two
// spellings have to agree. `warBaseConfig` lists none and is read by number.
const Registered<serverData::Schema> schemas[] = {
    {"warConfig", {"9880", {"warID", "raceType", "raceTime", "warIntegral"}}},
    {"warBaseConfig", {"9881", {}}},
    {"warAllianceAward",
     {"9882", {"rankID", {"reward1", {"min", "max", {"reward2", {"position", "reward"}}}}}, 1}},
    {"planDic", {"9883", {"planID", "planType", "value", "name", "propID", "planName", "isShow"}}},
    {"positionAdditionDic", {"9884", {"lv", "positionAdd"}, 1}},
    {"warExchange", {"9885", {"exchangeID", "rewardFormat", "limitTimes", "integral"}}},
};

}  // namespace

// Race times and the lock before them are held like the activity's own times, so that the clocks add them.
Race Race::from(const Value& row) {
  return {.warID = row["warID"].asInt(),
          .raceType = RaceType{row["raceType"].asInt()},
          .raceTime = ActivityTime::secondsFrom(row["raceTime"]),
          .warIntegral = row["warIntegral"].integer()};
}

BaseConfig BaseConfig::from(const Value& row) {
  // The fallback of 8 finalists equals the field's own default.
  return {.admireGold = row[1].integer(), .lockMinutes = minutesFrom(row[2]), .finalists = row[3].asInt(8)};
}

RankRow RankRow::from(const Value& row) {
  return {.area = row[1].integer(),
          .name = row[2].text(),
          .popularity = row[3].integer(),
          .wins = row[4].integer(),
          .allianceID = row[5].integer()};
}

OwnAlliance OwnAlliance::from(const Value& row) {
  // Wins stand before popularity here, the reverse of `RankRow`, so the two layouts cannot share a
  // reader.
  return {.allianceID = row[1].integer(),
          .name = row[2].text(),
          .wins = row[3].integer(),
          .popularity = row[4].integer(),
          .takesPart = row[7] == 1};
}

RedInfo RedInfo::from(const Value& info) {
  // An answer that is not a table leaves the defaults: both ranks outside, nothing settled, no
  // news.
  if (!info.isTable()) return {};
  // `info[1]` holds the ranks and `info[2]` the settled flags, in both the promotion first and the
  // final second.
  return {.promotionRank = Rank::from(info[1][1]),
          .finalRank = Rank::from(info[1][2]),
          .isPromotionSettled = info[2][1] == 1,
          .isFinalSettled = info[2][2] == 1,
          .hasNews = info[3] == 1};
}

FightRow FightRow::from(const Value& row) {
  return {.warID = row[1].asInt(),
          .matchID = row[2].integer(),
          .result = row[3].asInt(),
          .servantID = row[4].asInt(),
          .ownCount = row[5].integer(),
          .ownPower = row[6].integer(),
          .opponentArea = row[7].integer(),
          .opponentID = row[8].integer(),
          .opponentName = row[9].text(),
          .opponentCount = row[10].integer(),
          .opponentPower = row[11].integer(),
          .isClaimed = row[12] == 1};
}

AdmireLogRow AdmireLogRow::from(const Value& row) {
  // The order differs from `FightRow`: the claimed flag is [3] and the result [6], against [12]
  // and [3] there.
  return {.warID = row[1].asInt(),
          .matchID = row[2].integer(),
          .isClaimed = row[3] == 1,
          .opponentName = row[4].text(),
          .opponentArea = row[5].integer(),
          .result = row[6].asInt(),
          .opponentID = row[7].integer(),
          .points = row[8].integer()};
}

AdmireInfo AdmireInfo::from(const Value& info) {
  return {.name = info[1].text(),
          .area = info[2].integer(),
          .totalPower = info[3].integer(),
          .rank = Rank::from(info[4]),
          .wins = info[5].integer()};
}

AdmireListRow AdmireListRow::from(const Value& row) {
  return {.area = row[1].integer(),
          .name = row[2].text(),
          .allianceID = row[5].integer(),
          .levelAndCount = row[6].text(),
          .totalPower = row[7].integer(),
          .leaderName = row[8].text()};
}

BracketPair BracketPair::from(const Value& row) {
  // `hasAreas` needs both areas to be present, which the numbers alone could not tell from a 0
  // that was sent.
  return {.firstID = row[1].integer(),
          .secondID = row[2].integer(),
          .firstArea = row[3].integer(),
          .secondArea = row[4].integer(),
          .hasAreas = row[3].isPresent() && row[4].isPresent()};
}

PlanCard PlanCard::from(const Value& row) {
  // `isShow` falls back to 1, so a card whose row leaves the field out counts as shown.
  return {.planID = row["planID"].asInt(),
          .planType = planKindOf(row["planType"].asInt()),
          .value = row["value"].number(),
          .name = row["name"].text(),
          .planName = row["planName"].text(),
          .propID = row["propID"].asInt(),
          .isShow = row["isShow"].integer(1) == 1};
}

}  // namespace war
