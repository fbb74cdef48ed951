/*
 * Turns the server's rows into typed records by fixed column numbers, which must match the order
 * in which the server sends them, and finds a server's place in a score list.
 */
#include "scene/shared/contest/contestRows.hpp"

namespace contest {

RankRow RankRow::from(const Value& row) {
  return {row[1].integer(), row[2].text(), row[4].integer(), row[5].integer()};
}

AreaScore AreaScore::from(const Value& row) {
  return {row[1].integer(), row[2].integer(), row[3].optionalInteger()};
}

// Searches from the end: in a list of areas 7, 9, 7, area 7 gives 3, and area 5 runs down to 0.
int placeOf(int64_t area, const std::vector<AreaScore>& scores) {
  int place = static_cast<int>(scores.size());
  while (place > 0 && scores[place - 1].area != area) --place;
  return place;
}

AreaPlayer AreaPlayer::from(const Value& row) { return {row[2].text(), row[3].integer()}; }

OwnScore OwnScore::from(const Value& row) { return {Rank::from(row[1]), row[2].integer()}; }

AllianceGroup AllianceGroup::from(const Value& row) { return {row[2].integer(), row[3].rows<Member>()}; }

Mvp Mvp::from(const Value& row) { return {row[1].integer(), row[3].text()}; }

}  // namespace contest
