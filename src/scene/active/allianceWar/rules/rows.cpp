/*
 * Turns the server's positional lists into typed rows, with slots counted from 1, and writes
 * alliances and members back as lists. Each from method reads fixed slots, so a field's place here
 * is the wire format itself. Alliance keys fill two neighbouring slots and are read by one shared
 * helper, as are result codes, id lists and card kinds. Numbers that become enums are checked
 * first, and some base settings are held to a usable range.
 */
#include "scene/active/allianceWar/rules/rows.hpp"

#include "gamelib/navigation/activityTime.hpp"
#include "util/minutes.hpp"
#include "util/value.hpp"

namespace allianceWar {
namespace {

// Reads the area from slot `at` and the alliance from the slot after it, so a key at 3 also uses
// up slot 4.
AllianceKey keyAt(const Value& row, int at) { return {row[at].integer(), row[at + 1].integer()}; }

// A kind the war does not know reads as none.
PlanKind planKindOf(int wire) {
  // The range is checked before the cast, so code that switches on the kind meets only the listed
  // values; a 3 becomes none.
  return wire == 1 || wire == 2 ? static_cast<PlanKind>(wire) : PlanKind::none;
}

std::vector<int> ids(const Value& list) {
  std::vector<int> read;
  for (const Value& id : list) read.push_back(id.asInt());
  return read;
}

}  // namespace

BaseConfig BaseConfig::from(const Value& list) {
  BaseConfig base;
  // The fallback is the field's own default, and its type decides what the integer is cast to, so
  // int and int64_t fields share this helper.
  const auto at = [&list](int index, auto fallback) {
    return static_cast<decltype(fallback)>(list[index].integer(fallback));
  };
  // The minutes bypass `at`, which reads integers and would lose a fraction such as half a minute.
  base.attackDispatchMinutes = minutesFrom(list[1], base.attackDispatchMinutes);
  base.defenceDispatchMinutes = minutesFrom(list[2], base.defenceDispatchMinutes);
  base.warStartMinutes = minutesFrom(list[3], base.warStartMinutes);
  base.resultSeconds = at(4, base.resultSeconds);
  base.maxDeclarations = at(5, base.maxDeclarations);
  // A seat count or a streak below 1 would leave the panels and the fights empty.
  base.seatsPerMember = std::clamp(at(6, base.seatsPerMember), 1, 12);
  base.attackUses = at(7, base.attackUses);
  base.defenceUses = at(8, base.defenceUses);
  base.comboBase = std::max(at(9, base.comboBase), 1);
  base.startRegions = at(10, base.startRegions);
  // ruleLines divides by this number, so a 0 from the server must not get through.
  base.regionsPerCity = std::max(at(11, base.regionsPerCity), 1);
  return base;
}

MoraleRow MoraleRow::from(const Value& row) { return {row[1].asInt(), row[2].integer(), row[3].number()}; }

RewardRow RewardRow::from(const Value& row) {
  return {row[1].asInt(), row[2].asInt(), row[3].asInt(), Award::listFrom(row[4])};
}

AllianceInfo AllianceInfo::from(const Value& row) {
  return {keyAt(row, 1),  row[3].text(),    row[4].text(), row[5].asInt(),
          row[6].asInt(), row[7].integer(), row[8].asInt()};
}

Value AllianceInfo::toValue() const {
  // The order must match the slots that from reads: the key's two parts first, then name, leader,
  // level, members, power and map position.
  return Value::list({key.area, key.allianceID, name, leaderName, level, memberCount, power, mapPosition});
}

MemberRow MemberRow::from(const Value& row) { return {row[1].integer(), row[2].text(), row[3].asInt()}; }

Value MemberRow::toValue() const { return Value::list({userID, name, position}); }

RegionRow RegionRow::from(const Value& row) { return {keyAt(row, 1), row[3].asInt()}; }

Relation Relation::from(const Value& row) { return {keyAt(row, 1), ActivityTime::secondsFrom(row[3])}; }

DeclareRow DeclareRow::from(const Value& row) {
  // The fallback of 1 agrees with the member's default of true. The info and state members keep
  // their defaults here; sortDeclareList sets the state later.
  return {.key = keyAt(row, 1), .regions = row[3].asInt(), .isAttackable = row[4].asInt(1) != 0};
}

AllianceRankInfo AllianceRankInfo::from(const Value& row) {
  return {row[1].asInt(), row[2].asInt(1) != 0, row[3].text()};
}

SeatRow SeatRow::from(const Value& row) {
  const Value& plan = row[4];
  return {row[1].asInt(),
          row[2].asInt(),
          row[3].integer(),
          {plan[1].asInt(), plan[2].asInt(), plan[3].integer()}};
}

namespace {

ResultCode resultOf(const Value& code) {
  // The fallback of -1 is pending itself, and codes outside -1 to 2 also become pending, so an
  // unknown result does not count as a win for either side.
  const int read = code.asInt(-1);
  return read >= -1 && read <= 2 ? static_cast<ResultCode>(read) : ResultCode::pending;
}

}  // namespace

WarEntry WarEntry::from(const Value& row) {
  // Slot 2 is not read; the opponent's key takes slots 3 and 4.
  return {.fightID = row[1].integer(),
          .opponent = keyAt(row, 3),
          .declaredAt = row[5].integer(),
          .ownMembers = row[6].asInt(),
          .ownPower = row[7].integer(),
          .seats = row[8].rows<SeatRow>(),
          .declarerName = row[9].text(),
          .declarerPosition = row[10].asInt(),
          .opponentMembers = row[11].asInt()};
}

ReviewRow ReviewRow::from(const Value& row) {
  // Slot 5 is a list of its own, so the opponent's key starts at 1 inside it and the member count
  // is its third entry.
  return {.fightID = row[1].integer(),
          .ownMembers = row[2].asInt(),
          .result = resultOf(row[3]),
          .declaredAt = row[4].integer(),
          .opponent = keyAt(row[5], 1),
          .opponentMembers = row[5][3].asInt(),
          .foughtAt = row[6].integer()};
}

// Result codes are told from the attacker's side, so a defence also wins when the attacker was
// eliminated. Pending gives false for both sides, so false alone does not mean a loss.
bool isOwnWin(WarSide kind, ResultCode result) {
  if (kind == WarSide::attack) return result == ResultCode::attackerWon;
  return result == ResultCode::defenderWon || result == ResultCode::attackerEliminated;
}

SendRow SendRow::from(const Value& row) {
  return {.userID = row[1].integer(),
          .orderKey = row[2].integer(),
          .power = row[3].integer(),
          .servants = row[4].asInt()};
}

FightReport FightReport::from(const Value& row) {
  // The two keys take slots 2 to 5, and slot 7 is not read.
  return {.fightID = row[1].integer(),
          .attacker = keyAt(row, 2),
          .defender = keyAt(row, 4),
          .result = resultOf(row[6]),
          .servantsBack = ids(row[8]),
          .cardsBack = ids(row[9]),
          .foughtAt = row[10].integer(),
          .wonPosition = row[11].asInt()};
}

PlanDicRow PlanDicRow::from(const Value& row) {
  // This row is read by field names, not by slots. Only an exact 1 in isShow shows the card.
  return {row["planID"].asInt(),      row["propID"].asInt(),
          row["isShow"].asInt() == 1, planKindOf(row["planType"].asInt()),
          row["value"].number(),      row["name"].text()};
}

}  // namespace allianceWar
