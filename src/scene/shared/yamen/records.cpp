/*
 * Turns the rows of a yamen visit into typed records, so that the rest of the code works with
 * named fields instead of cell numbers. Row cells are addressed from 1, while the configuration
 * rows at the end are read by column name. Kinds, buff types and levels are checked against their
 * range before they become an enum or an index. Records with a fromCityWar reader are filled from
 * two different row layouts, and the fields that a layout lacks keep their defaults.
 */
#include "scene/shared/yamen/records.hpp"

namespace yamen {
// The range test comes before the cast, so no FightType outside the enum can arise: a cell of 3
// gives challenge, while 0 or 6 gives none.
FightType fightTypeOf(const Value& cell) {
  const int type = cell.asInt();
  return type >= 1 && type <= 5 ? FightType(type) : FightType::none;
}

// Level 2 reads names[1], "中级". The result points to a string literal, so a caller may keep the
// pointer.
const char* buffLevelName(int level) {
  constexpr const char* names[] = {"初级", "中级", "高级"};
  return level >= 1 && level <= 3 ? names[level - 1] : "";
}

// A type outside 1 to 3 becomes none, but the percent is still kept, so test the type before using
// the value.
BuffOffer BuffOffer::from(const Value& row) {
  const int type = row[1].asInt();
  return {type >= 1 && type <= 3 ? BuffType(type) : BuffType::none, row[2].number()};
}

// Levels count from 1 and the vector from 0, so level 1 is buff[0]. The pointer leads into the
// vector and dangles once buff is refilled or resized.
const BuffOffer* MyInfo::buffAt(int level) const {
  return level >= 1 && level <= std::ssize(buff) ? &buff[level - 1] : nullptr;
}

// The values go in by position and all four are ints: reordering the fields of the struct would
// swap their meanings without a compile error.
EnemyServant EnemyServant::from(const Value& row) {
  return {row[1].asInt(), row[2].asInt(), row[3].asInt(), row[4].asInt()};
}

// Filled by position as well, so the four fields must stay in the order of the cells.
DuelOutcome DuelOutcome::from(const Value& row) {
  return {row[1].integer(), row[2].integer(), row[3].integer(), row[4].integer()};
}

ProtectDuel ProtectDuel::from(const Value& row) {
  return {.name = row[1].text(),
          .areaType = row[2].integer(),
          .servantID = row[3].asInt(),
          .skinID = row[4].asInt(),
          .lv = row[5].asInt(),
          .hp = row[6].integer(),
          .totalAttr = row[7].number(),
          .critRatio = row[8].number(),
          .critAdd = row[9].number(),
          .seed = row[10].integer(),
          .hpBefore = row[11].integer(),
          .hpAfter = row[12].integer()};
}

// Cell 11 is not read, so the alliance name comes from cell 12.
SearchTarget SearchTarget::from(const Value& row) {
  return {.name = row[1].text(),
          .honorID = row[2].asInt(),
          .figureID = row[3].asInt(),
          .officeLv = row[4].asInt(),
          .power = row[5].integer(),
          .servantCount = row[6].asInt(),
          .score = row[7].integer(),
          .place = Rank::from(row[8]),
          .areaType = row[9].integer(),
          .fashionID = row[10].asInt(),
          .allianceName = row[12].text()};
}

// The area stays optional, so an entry without one can be told from an entry whose area is 0.
RecentTarget RecentTarget::from(const Value& row) {
  return {row[1].integer(), row[2].text(), row[3].optionalInteger()};
}

// The row holds no alliance, so allianceID stays 0 until someone sets it.
LastChallenge LastChallenge::from(const Value& row) {
  return {row[1].integer(), row[2].text(), row[3].integer()};
}

Protection Protection::from(const Value& row) { return {row[1].asInt(), row[2].text(), row[3].integer()}; }

// The last four cells go in pairs, killer before victim: first the two areas, then the two
// alliances.
KillInfo KillInfo::from(const Value& row) {
  return {row[1].asInt(),   row[2].text(),    row[3].text(),   row[4].integer(),
          row[5].integer(), row[6].integer(), row[7].integer()};
}

// Cells 4, 9 and 13 are not read. The city war's and the debate's fields keep their defaults.
NoticeRow NoticeRow::from(const Value& row) {
  return {.userID = row[1].integer(),
          .name = row[2].text(),
          .servantID = row[3].asInt(),
          .beatenName = row[5].text(),
          .beaten = row[6].asInt(),
          .timeText = row[7].text(),
          .isAllBeaten = row[8].flag(),
          .streak = row[10].asInt(),
          .fightType = fightTypeOf(row[11]),
          .areaType = row[12].integer(),
          .isOneKey = row[14] == 1,
          .allianceID = row[15].integer()};
}

// The layout differs from the one above although the struct is the same: the visitor's area is
// cell 3 instead of 12, and the servant cell 7 instead of 3. No alliance is read, so allianceID
// stays 0.
NoticeRow NoticeRow::fromCityWar(const Value& row) {
  return {.userID = row[1].integer(),
          .name = row[2].text(),
          .servantID = row[7].asInt(),
          .beatenName = row[5].text(),
          .beaten = row[8].asInt(),
          .timeText = row[9].text(),
          .isAllBeaten = row[10] == 1,
          .streak = row[11].asInt(),
          .fightType = fightTypeOf(row[12]),
          .areaType = row[3].integer(),
          .isOneKey = row[15] == 1,
          .beatenUserID = row[4].integer(),
          .beatenAreaType = row[6].integer(),
          .position = row[13].asInt(),
          .beatenPosition = row[14].asInt()};
}

DefendRow DefendRow::from(const Value& row) {
  return {.name = row[1].text(),
          .servantID = row[3].asInt(),
          .beaten = row[4].asInt(),
          .time = row[5].integer(),
          .scoreChange = row[6].integer(),
          .fightType = fightTypeOf(row[7]),
          .isAllBeaten = row[8] == 1,
          .streak = row[9].asInt(),
          .areaType = row[10].integer(),
          .userID = row[11].integer(),
          .protectOutcome = row[12].asInt(),
          .protectDamage = row[13].integer(),
          .protectName = row[14].text(),
          .protectServantID = row[15].asInt(),
          .isTurnedAway = row[16] == 1,
          .isOneKey = row[17] == 1,
          .memberName = row[20].text(),
          .memberUserID = row[21].integer()};
}

// The visitor takes cells 1 to 3, and the visited member is spread over cells 4, 5, 13 and 20. The
// time stands before the beaten count here, the reverse of the other layout.
DefendRow DefendRow::fromCityWar(const Value& row) {
  return {.name = row[3].text(),
          .servantID = row[6].asInt(),
          .beaten = row[8].asInt(),
          .time = row[7].integer(),
          .scoreChange = row[12].integer(),
          .fightType = fightTypeOf(row[9]),
          .isAllBeaten = row[10] == 1,
          .streak = row[11].asInt(),
          .areaType = row[1].integer(),
          .userID = row[2].integer(),
          .protectOutcome = row[14].asInt(),
          .protectDamage = row[15].integer(),
          .protectName = row[16].text(),
          .protectServantID = row[17].asInt(),
          .isTurnedAway = row[18] == 1,
          .isOneKey = row[19] == 1,
          .memberName = row[5].text(),
          .memberUserID = row[20].integer(),
          .memberAreaType = row[4].integer(),
          .memberPosition = row[13].asInt()};
}

// The initialisers follow the order of the fields, as C++ demands, and not that of the cells,
// which is why cell 8 comes before cell 4.
EnemyRow EnemyRow::from(const Value& row) {
  return {.userID = row[1].integer(),
          .name = row[2].text(),
          .score = row[3].integer(),
          .allianceID = row[8].integer(),
          .officeLv = row[4].asInt(),
          .power = row[5].integer(),
          .time = row[6].integer(),
          .areaType = row[7].integer(),
          .allianceName = row[9].text()};
}

// Score, alliance and office level are not filled here, so their zeros mean unknown.
EnemyRow EnemyRow::fromCityWar(const Value& row) {
  return {.userID = row[3].integer(),
          .name = row[2].text(),
          .power = row[4].integer(),
          .time = row[6].integer(),
          .areaType = row[1].integer()};
}

ComboStep ComboStep::from(const Value& row) { return {row["levelID"].asInt(), row["WinTimes"].integer()}; }

BuffPrice BuffPrice::from(const Value& row) {
  const int type = row["buffType"].asInt();
  return {row["levelID"].asInt(), type >= 1 && type <= 3 ? BuffType(type) : BuffType::none,
          row["gold"].integer(), row["star"].integer()};
}

// A skin ends at the very second of its expiry: with an expiry of 100 it shows at 99, and at 100
// the roster's skin returns. A servant without an entry also shows the roster's.
int FightInfo::skinShown(int servantID, int rosterSkin, int64_t now) const {
  const auto worn = enemySkin.find(servantID);
  return worn != enemySkin.end() && worn->second.isWornAt(now) ? worn->second.skinID : rosterSkin;
}

}  // namespace yamen
