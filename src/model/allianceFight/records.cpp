/*
 * Turns positional lists into the typed records of an alliance battle and builds the table of
 * strategy cards. Both wars share the readers for the head of a side and of a member; the two
 * pairs of from functions then add the servants in each war's own layout. planConfig joins the
 * configured rows with fixed sprites and colours, and PlanTable looks the result up by card id.
 */
#include "model/allianceFight/records.hpp"

#include <algorithm>
#include <limits>

#include "util/mathlib.hpp"
#include "util/value.hpp"

namespace allianceFight {

Plan Plan::from(const Value& list) {
  return {.id = list[1].asInt(),
          .ambushServantID = list[3].asInt(),
          .ambushPower = list[4].integer(),
          .ambushSkinID = list[5].asInt()};
}

namespace {

Member memberHead(const Value& row) {
  return {.userID = row[1].integer(), .positionID = row[2].asInt(4), .nickName = row[3].text()};
}

// Leaves out cell 5, the members, because their rows differ between the wars, and moraleAdd, which
// the territory war's caller passes in.
Side sideHead(const Value& record) {
  return {.area = record[1].integer(),
          .allianceID = record[2].integer(),
          .name = record[3].text(),
          .allianceLV = record[4].asInt(),
          .look = Look::from(record[6])};
}

}  // namespace

Member Member::fromTournament(const Value& row) {
  Member member = memberHead(row);
  // The card list comes before the skin here, while the territory war's servants have the skin
  // first.
  member.servants.push_back({.servantID = row[4].asInt(),
                             .power = row[5].integer(),
                             .skinID = row[7].asInt(),
                             .plan = Plan::from(row[6])});
  return member;
}

Member Member::fromTerritoryWar(const Value& row) {
  Member member = memberHead(row);
  for (const Value& servant : row[4]) {
    member.servants.push_back({.servantID = servant[1].asInt(),
                               .power = servant[2].integer(),
                               .skinID = servant[3].asInt(),
                               .plan = Plan::from(servant[4])});
  }
  return member;
}

Look Look::from(const Value& record) {
  return {.figureID = record[3].asInt(),
          .honourID = record[4].asInt(),
          .officeLevel = record[5].asInt(),
          .fashionID = record[6].asInt()};
}

Side Side::fromTournament(const Value& record) {
  Side side = sideHead(record);
  for (const Value& row : record[5]) side.members.push_back(Member::fromTournament(row));
  return side;
}

Side Side::fromTerritoryWar(const Value& record, double moraleAdd) {
  Side side = sideHead(record);
  side.moraleAdd = moraleAdd;
  for (const Value& row : record[5]) side.members.push_back(Member::fromTerritoryWar(row));
  return side;
}

const PlanSlot& PlanTable::operator[](int planID) const {
  static const PlanSlot none{};
  // Card ids start at 1 and slots at 0, so card 8 reads slots[7]. The size is cast to int so that
  // a negative id compares as negative. The fallback is static because a reference to it is
  // returned.
  return planID >= 1 && planID <= static_cast<int>(slots.size()) ? slots[static_cast<size_t>(planID - 1)]
                                                                 : none;
}

PlanRow PlanRow::from(const Value& row) {
  return {.planType = row["planType"].asInt(), .value = row["value"].number(), .name = row["name"].text()};
}

PlanTable planConfig(const std::vector<PlanRow>& rows, int comboBase) {
  // The effect sheets and colours belong to the cards, not to the table.
  static constexpr std::array<const char*, 8> sprites{
      "", "status_light", "status_light1", "status_poison", "", "", "status_fire", "status_combo"};
  static constexpr std::array<const char*, 8> colors{"lightWhite", "green",      "green", "deepYellow",
                                                     "lightWhite", "lightWhite", "green", "lightWhite"};
  PlanTable table;
  for (size_t slot = 0; slot < table.slots.size(); ++slot) {
    PlanSlot& made = table.slots[slot];
    made.spriteName = sprites[slot];
    made.color = colors[slot];
    // Every slot starts with the plain streak limit, so a card without a row still has one. A row
    // of type 2 adds its value to it: a base of 5 and a value of 3 give 8.
    made.winNum = comboBase;
    // A short list leaves the remaining cards with a value of 0, and rows past the eighth are not
    // read.
    if (slot >= rows.size()) continue;
    const PlanRow& row = rows[slot];
    made.name = row.name;
    if (row.planType == 1) made.value = row.value;
    // Both the base and the card come from answers: the limit is held within range.
    if (row.planType == 2)
      made.winNum = static_cast<int>(
          std::clamp<int64_t>(mathlib::added(comboBase, mathlib::wholeOf(row.value)),
                              std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  return table;
}

}  // namespace allianceFight
