/*
 * Converts the lists of an answer into typed rows, reading cells by their position from 1. The
 * braces fill the fields in the order they are declared, so a field moved in the header needs its
 * value moved here too. Flag cells count as set only for exactly 1. An empty list is kept as a
 * mark of its own, for a side not drawn or a seat whose holder is not known.
 */
#include "scene/active/heroPK/rules/rows.hpp"

namespace heroPK {

Head Head::from(const Value& cell) {
  return {cell[1].asInt(), cell[2].asInt(), cell[3].asInt(), cell[4].asInt()};
}

MatchSide MatchSide::from(const Value& side) {
  return {side[1].integer(),   side[2].integer(), side[3].text(),
          Head::from(side[4]), side[5].integer(), !side.empty()};
}

MatchRow MatchRow::from(const Value& row) {
  const int result = row[5].asInt();
  // A result outside 1, 2 and 9 is read as open, so the enum never takes a value without a name.
  const bool isKnown = result == 1 || result == 2 || result == 9;
  return {row[1].asInt(), row[2].integer(), MatchSide::from(row[3]), MatchSide::from(row[4]),
          isKnown ? MatchResult(result) : MatchResult::open};
}

bool MatchRow::isWonBy(const PlayerKey& side) const {
  // Any key other than side one's is taken for side two's, so pass only a player of this match.
  const bool isOne = one.key() == side;
  return isOne ? result == MatchResult::sideOne : result == MatchResult::sideTwo;
}

RankRow RankRow::from(const Value& row) {
  return {row[1].integer(), row[2].text(), row[3].integer(), row[4].integer(), row[5].integer()};
}

FreeEntrant FreeEntrant::from(const Value& row) {
  return {row[1].integer(), row[2].integer(), row[3].text()};
}

AwardStateRow AwardStateRow::from(const Value& row) {
  return {row[1].asInt(), row[2].integer() == 1, row[3].integer() == 1};
}

MainInfo MainInfo::from(const Value& info) {
  // Anything but 2 selects list 1, so rankList is always one of the two award-state rows.
  const int list = info[6].asInt(1);
  return {info[1].integer() == 1, {info[2].integer(), info[3].integer()},
          info[4].integer(),      info[5].integer(),
          list == 2 ? 2 : 1,      info[7].integer() == 1};
}

SituationInfo SituationInfo::from(const Value& info) {
  return {info[1].text(),    info[2].integer(), info[3].asInt(),
          info[4].integer(), info[5].integer(), Head::from(info[6])};
}

WorshipRow WorshipRow::from(const Value& row) {
  return {row[1].integer(), row[2].text(),    row[3].integer(),
          row[4].integer(), row[5].integer(), Head::from(row[6])};
}

BracketEntrant BracketEntrant::from(const Value& row) {
  return {row[1].integer(), row[2].integer(), row[3].asInt(), row[4].text(), Head::from(row[5]), row.empty()};
}

SavedSearch SavedSearch::from(const Value& row) {
  return {row[1].integer(), row[2].integer(), row[3].text()};
}

// The order must match the cells that from() reads, or a saved search comes back with its fields
// swapped.
Value SavedSearch::toValue() const { return Value::list({areaType, userID, name}); }

ServantEntry ServantEntry::from(const Value& entry) {
  return {entry[1].asInt(),  entry[2].asInt(),  entry[3].asInt(),    entry[4].asInt(),
          entry[5].number(), entry[6].number(), entry[7][1].asInt(), entry[7][2].asInt()};
}

}  // namespace heroPK
