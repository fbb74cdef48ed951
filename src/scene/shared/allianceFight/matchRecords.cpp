/*
 * Turns a row of match data into a record and counts an alliance's matches and wins by walking the
 * warIDs from 1 to the first gap.
 */
#include "scene/shared/allianceFight/matchCard.hpp"
#include "util/value.hpp"

namespace allianceFight {

MatchRecord MatchRecord::from(const Value& row) {
  return {.warID = row[1].asInt(),
          .opponentName = row[3].text(),
          .opponentArea = row[4].integer(),
          .result = row[5].asInt(),
          .isBye = row[6].integer() == byeAllianceID};
}

// Records 1, 2 and 4 count as 2, since the missing 3 ends the walk.
int recordCount(const std::map<int, MatchRecord>& records) {
  int count = 0;
  while (records.contains(count + 1)) ++count;
  return count;
}

int winCount(const std::map<int, MatchRecord>& records) {
  int wins = 0;
  for (int warID = 1; records.contains(warID); ++warID) wins += records.at(warID).result == 1 ? 1 : 0;
  return wins;
}

}  // namespace allianceFight
