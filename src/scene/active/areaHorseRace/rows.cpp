/*
 * Turns rows of the server's answers into the typed values that the race's model and panels work
 * with. Fields are read by position, counting from 1, except for a member's look, which is read by
 * name. Figures that later drive loops, timers or enum casts are brought into range here, so the
 * code behind can use them without checking again.
 */
#include "scene/active/areaHorseRace/rows.hpp"

#include <algorithm>

#include "gamelib/navigation/activityTime.hpp"

namespace areaHorseRace {

int64_t restEnd(const Value& field, int64_t fallback) {
  // The fallback is clamped as well: -5 becomes 0, and anything past latestSecond becomes
  // latestSecond.
  return std::clamp<int64_t>(field.integer(fallback), 0, ActivityTime::latestSecond);
}

Settings Settings::from(const Value& info) {
  // The team view builds one row for each of maxMember places, so the cap of 50 bounds that work;
  // 5000 race seconds would become 3600.
  return {.restedAt = restEnd(info[1]),
          .maxMember = std::clamp(info[2].asInt(), 0, 50),
          .createCost = info[3].integer(),
          .racesPerDay = info[4].asInt(),
          .restHours = info[5].number(),
          .raceSeconds = std::clamp(info[6].asInt(), 0, 3600),
          .penalty = info[7].asInt(),
          .formingHours = info[8].number(),
          .hasApplications = info[9].integer() == 1};
}

TeamRow TeamRow::from(const Value& row) {
  // The values follow the struct's field order, not the row's: the captain's id is field 3 and his
  // area field 5, with the creation time between them.
  return {row[1].text(),
          row[2].integer(),
          {row[3].integer(), row[5].integer()},
          row[4].integer(),
          Rank::from(row[6])};
}

RaceMember RaceMember::from(const Value& row) {
  const Value& look = row[6];
  return {{row[1].integer(), row[5].integer()},
          row[2].text(),
          row[3].integer(),
          row[4].asInt(),
          {look["figureID"].asInt(1), look["officeLV"].asInt(1), look["honorID"].asInt(),
           look["fashionID"].asInt()}};
}

team::Member applicantFrom(const Value& row) {
  return {{row[1].integer(), row[7].integer()},
          row[2].text(),
          {row[3].asInt(1), row[4].asInt(1), row[5].asInt(), row[6].asInt()}};
}

team::TeamCard cardFrom(PlayerKey asked, const Value& row) {
  // An area of 0 falls back to the one asked for. The user id is taken from the question, not from
  // the row.
  const int64_t area = row[6].integer();
  return {{asked.userID, area ? area : asked.area},
          row[1].text(),
          row[3].text(),
          row[2].asInt(),
          row[5].integer()};
}

TeamRankRow TeamRankRow::from(const Value& row) {
  return {row[1].text(), {row[2].integer(), row[4].integer()}, row[3].integer()};
}

OwnTeamRank OwnTeamRank::from(const Value& row) {
  // Here the area comes before the id, in fields 2 and 3, unlike in TeamRankRow.
  return {row[1].text(), {row[3].integer(), row[2].integer()}, Rank::from(row[4]), row[5].integer()};
}

ShopRow ShopRow::from(const Value& row) {
  // Only the first price counts, and a row without one costs 0 gold. The way is clamped before the
  // cast, so 7 becomes `recharge` and the result is always a named value.
  const Awards prices = Award::listFrom(row[3]);
  return {row[1].asInt(), Award::listFrom(row[2]), prices.empty() ? Award::gold(0) : prices.front(),
          row[4].integer(-1), static_cast<Way>(std::clamp(row[5].asInt(), 0, 2))};
}

boss::ExchangeRow exchangeFrom(const Value& row) {
  return {row[1].asInt(), Award::listFrom(row[2]), row[3].integer(), row[4].integer()};
}

}  // namespace areaHorseRace
