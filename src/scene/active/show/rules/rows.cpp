/*
 * Turns the lists that the server and the local store deliver into typed records, and the stored
 * ones back again. Columns are read by position, counted from 1, and most records are filled by
 * plain braces, so a reordered member in the header silently shifts the values. ShowStore nests
 * the others: its results go through ResultRow, whose chosen entrants go through EntrantRow.
 */
#include "scene/active/show/rules/rows.hpp"

namespace show {

EntrantRow EntrantRow::from(const Value& row) {
  return {.userID = row[1].integer(),
          .server = row[2].asInt(),
          .nickname = row[3].text(),
          .childName = row[4].text(),
          .attribute = row[5].integer(),
          .support = row[6].integer(),
          .figureID = row[7].asInt(),
          .officeLV = row[8].asInt(),
          .honorID = row[9].asInt(),
          .fashionID = row[10].asInt()};
}

ReceivedSupport ReceivedSupport::from(const Value& row) {
  return {row[1].integer(), row[2].asInt(), row[3].text(), row[4].integer(), row[5].integer()};
}

SupportProp SupportProp::from(const Value& row) {
  // The groups start empty and are filled below; a missing fifth column leaves stockLimit at its
  // default of -1, which means no limit.
  SupportProp prop{row[1].asInt(), row[2].integer(), {}};
  for (const Value& group : row[3]) prop.groups.push_back(Award::listFrom(group));
  prop.goToCode = row[4][1].text();
  prop.goToIndex = row[4][2].integer();
  if (row[5].isPresent()) prop.stockLimit = row[5].integer();
  return prop;
}

PlaceAward PlaceAward::from(const Value& row) {
  const Value& awards = row[3];
  return {row[1].asInt(), row[2].asInt(), Award::listFrom(awards[1]), Award::listFrom(awards[2]),
          Award::listFrom(awards[3])};
}

OwnEntry OwnEntry::from(const Value& row) {
  return {row[1].asInt(),   row[2].asInt(),   row[3].asInt(),   row[4].integer(),
          row[5].integer(), row[6].integer(), row[7].integer(), row[8].asInt()};
}

PlaceSummary PlaceSummary::from(const Value& row) {
  return {row[1].asInt(),   row[2].asInt(),   row[3].integer(),
          row[4].integer(), row[5].integer(), row[6].integer()};
}

// The first six columns match an entrant row, so EntrantRow::from reads them.
SupportTarget SupportTarget::from(const Value& row) {
  EntrantRow entrant = EntrantRow::from(row);
  // Here 7 to 9 are the place's totals and id, not the player's looks.
  entrant.figureID = entrant.officeLV = entrant.honorID = entrant.fashionID = 0;
  return {entrant, row[7].integer(), row[8].integer(), row[9].asInt()};
}

SupportNotice SupportNotice::from(const Value& row) {
  return {row[1].integer(), row[2].text(), row[3].asInt(), row[4].text(), row[5].integer(), row[6].asInt()};
}

ResultRow ResultRow::from(const Value& row) {
  return {row[1].asInt(), row[2].integer(), row[3].integer(), row[4].rows<EntrantRow>()};
}

// Writes the columns in the order from reads them. Of each entrant only the first six are kept;
// the looks are not stored.
Value ResultRow::toValue() const {
  Value rows = Value::list();
  for (const EntrantRow& entrant : chosen)
    rows.push(Value::list({entrant.userID, entrant.server, entrant.nickname, entrant.childName,
                           entrant.attribute, entrant.support}));
  return Value::list({placeID, totalAttribute, totalSupport, rows});
}

ChanceRankRow ChanceRankRow::from(const Value& row) {
  // The row has the user id first, but PlayerKey declares the server first, hence column 2 before
  // column 1.
  return {{row[2].asInt(), row[1].integer()}, row[3].text(), row[4].number()};
}

ShowStore ShowStore::from(const Value& stored) {
  ShowStore read{
      stored["iStart"].integer(), stored["firstAward"].flag(), {}, stored["resultList"].rows<ResultRow>()};
  for (const Value& row : stored["selectSupport"])
    read.selectSupport.push_back({row[1].asInt(), row[2].integer(), row[3].text()});
  return read;
}

Value ShowStore::toValue() const {
  Value searched = Value::list(), results = Value::list();
  for (const ResultRow& row : resultList) results.push(row.toValue());
  for (const SearchedPlayer& row : selectSupport)
    searched.push(Value::list({row.server, row.userID, row.nickname}));
  // The keys must stay those that from reads, or saved data would no longer be found.
  return {{"iStart", iStart},
          {"firstAward", firstAward ? 1 : 0},
          {"selectSupport", searched},
          {"resultList", results}};
}

}  // namespace show
