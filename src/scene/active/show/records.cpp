/*
 * Turns the server's positional rows into the show's records, with fields read from position 1 on,
 * so the order of reads here must match the wire order.
 */
#include "scene/active/show/records.hpp"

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

// Position 3 is a list of groups, each itself a list of awards. Without a value at position 5,
// `stockLimit` keeps its default.
SupportProp SupportProp::from(const Value& row) {
  SupportProp prop{row[1].asInt(), row[2].integer(), {}};
  for (const Value& group : row[3]) prop.groups.push_back(Award::listFrom(group));
  prop.goToCode = row[4][1].text();
  prop.goToIndex = row[4][2].integer();
  if (row[5].isPresent()) prop.stockLimit = row[5].integer();
  return prop;
}

// Position 3 nests three separate award lists, kept apart in the record.
PlaceAward PlaceAward::from(const Value& row) {
  const Value& awards = row[3];
  return {row[1].asInt(), row[2].asInt(), Award::listFrom(awards[1]), Award::listFrom(awards[2]),
          Award::listFrom(awards[3])};
}

}  // namespace show
