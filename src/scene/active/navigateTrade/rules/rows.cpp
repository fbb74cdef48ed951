/*
 * Turns the server's positional rows, whose fields count from 1, into typed records for ships,
 * robberies and rankings.
 */
#include "scene/active/navigateTrade/rules/rows.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "model/userModel.hpp"

namespace navigateTrade {

int cityFrom(const Value& id) {
  // The range is tested on the 64-bit value before narrowing, so a huge number cannot wrap into a
  // valid id; 36 gives 0.
  const int64_t city = id.integer();
  return city >= 1 && city <= cityCount ? static_cast<int>(city) : 0;
}

PlayerKey PlayerKey::own() { return {runtimeData::data().areaType, userModel::data().userID}; }

MapShipRow MapShipRow::from(const Value& row) {
  return {.owner = {row[1].integer(), row[2].integer()},
          .name = row[3].text(),
          .allianceName = row[4].text(),
          .level = row[5].asInt(),
          .cityID = cityFrom(row[6]),
          .destCityID = cityFrom(row[7]),
          .arriveTime = ActivityTime::secondsFrom(row[8]),
          .departTime = ActivityTime::secondsFrom(row[9])};
}

RobberyNotice RobberyNotice::from(const Value& row) {
  return {row[1].text(), row[2].integer(), row[3].text(), row[4].text(), row[5].rows<Loot>()};
}

RobberyLog RobberyLog::from(const Value& row) {
  // Unlike a notice, a log row names no victim, so its loot sits at 4 and the time at 5.
  return {row[1].text(), row[2].integer(), row[3].text(), row[4].rows<Loot>(), row[5].integer()};
}

PersonalRankRow PersonalRankRow::from(const Value& row) {
  return {{row[1].integer(), row[2].integer()}, row[3].text(), row[4].number()};
}

}  // namespace navigateTrade
