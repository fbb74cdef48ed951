/*
 * Turns the server's answers into the typed rows that the model keeps. Columns are read by number,
 * counting from 1, and each `from` takes either one row or a whole answer, with nested lists read
 * through `rows<T>()`. Several results are filled by position, so the order of the fields in
 * `rows.hpp` matters as much as the column numbers here. Nothing is stored between calls. `Config`
 * turns two of its lists into maps, and `MemberCard` sorts its log.
 */
#include "scene/active/refute/rules/rows.hpp"

#include "util/tablelib.hpp"

namespace refute {
namespace {

// Reads area, alliance id and name from three neighbouring columns: `first` 4 takes columns 4, 5
// and 6.
MatchSide sideAt(const Value& row, int first) {
  return {row[first].integer(), row[first + 1].integer(), row[first + 2].text()};
}

}  // namespace

MoraleStep MoraleStep::from(const Value& row) { return {row[1].asInt(), row[2].number()}; }

Config Config::from(const Value& answer) {
  Config config{.verNo = answer["verNo"], .rounds = answer["round"].rows<RoundRow>()};
  // Indexed by the first column, so a repeated key keeps its last value. `bloodOf` and
  // `getBloodState` look up this map by position.
  for (const Value& row : answer["blood"]) config.bloodConfigIndex[row[1].asInt()] = row[2].integer();
  for (const Value& row : answer["buyBuff"]) config.buyBuffIndex[row[1].asInt()] = row[2].integer();
  const Value& info = answer["info"];
  config.buffConfig = info[1].rows<MoraleStep>();
  config.leaderThreshold = info[2].number();
  config.debateMinutes = info[3].number();
  return config;
}

MyRankInfo MyRankInfo::from(const Value& row) {
  return {.round = row[1].asInt(),
          .joinFlag = row[2].asInt(),
          .won = row[3].integer(),
          .allianceID = row[4].integer(),
          .allianceName = row[5].text(),
          .alliances = row[6].integer()};
}

// Two sides stand next to each other, in columns 1 to 3 and 4 to 6, which leaves 7 for the number
// after them.
MatchRow MatchRow::from(const Value& row) { return {sideAt(row, 1), sideAt(row, 4), row[7].asInt()}; }

BracketRound BracketRound::from(const Value& row) { return {row[1].asInt(), row[2].rows<MatchRow>()}; }

// The opponent takes up columns 4 to 6. `chooseMatch` copies it with the level and power into side
// 2.
AllianceMatch AllianceMatch::from(const Value& row) {
  return {row[1].asInt(), row[2].integer(), row[3].asInt(), sideAt(row, 4), row[7].asInt(), row[8].integer()};
}

AttackLog AttackLog::from(const Value& row) {
  return {row[1].text(), row[2].integer(), row[3].integer(), row[4].integer()};
}

MemberCard MemberCard::from(const Value& answer) {
  const Value& info = answer["info"];
  MemberCard card{.hp = info[1].integer(),
                  .power = info[2].integer(),
                  .servants = info[3].asInt(),
                  .damage = info[4].integer(),
                  .kills = info[5].integer(),
                  .attackedLog = answer["attackedLog"].rows<AttackLog>()};
  // Highest damage first, and on a tie the earlier attack: 90 at time 20, 90 at time 10 and 40 at
  // time 5 become 90 at 10, 90 at 20, 40 at 5.
  tablelib::bubbleSort(card.attackedLog, [](const AttackLog& a, const AttackLog& b) {
    return a.damage != b.damage ? a.damage > b.damage : a.time < b.time;
  });
  return card;
}

// Column 4 isn't read, so the numbers jump from 3 to 5.
DefendMessage DefendMessage::from(const Value& row) {
  return {.area = row[1].integer(),
          .attackerID = row[2].integer(),
          .attackerName = row[3].text(),
          .memberName = row[5].text(),
          .servantID = row[6].asInt(),
          .time = row[7].integer(),
          .beaten = row[8].asInt(),
          .fightType = yamen::fightTypeOf(row[9]),
          .isAllBeaten = row[10] == 1,
          .streak = row[11].asInt(),
          .hpChange = row[12].integer(),
          .isOneKey = row[13] == 1,
          .attackerPost = row[14].asInt(),
          .memberUserID = row[15].integer()};
}

Foe Foe::from(const Value& row) {
  return {row[1].integer(), row[2].text(),    row[3].integer(),
          row[4].integer(), row[5].integer(), row[6].asInt()};
}

AllianceRankRow AllianceRankRow::from(const Value& row) {
  return {row[1].integer(), row[2].text(), row[3].integer(), row[4].integer()};
}

DamageRow DamageRow::from(const Value& row) { return {row[1].text(), row[2].asInt(), row[3].integer()}; }

DamageRank DamageRank::from(const Value& answer) {
  // The player's own line comes apart from the list and is there to read even if `rankInfo` is
  // empty.
  const Value& own = answer["myRank"];
  return {own[1].integer(), own[2].asInt(), own[3].integer(), answer["rankInfo"].rows<DamageRow>()};
}

}  // namespace refute
