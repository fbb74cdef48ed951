/*
 * Keeps two tables by servant id, one for the day's fights and one for the buffs, and joins them
 * when a state, a power or an order is asked for. The server's lists fill both, and between
 * answers the client updates them itself after a fight, a restore or a buff. The limits and the
 * sorting come from the shared boss rules, which get each servant's row as a ServantDay.
 */
#include "scene/active/whiteReligion/model/servants.hpp"
#include "util/mathlib.hpp"

#include <algorithm>

namespace whiteReligion {

void ServantBook::handleFight(const Value& servantInfo) {
  for (const ServantStateRow& row : servantInfo[1].rows<ServantStateRow>()) states_[row.servantID] = row;
  for (const Value& row : servantInfo[2]) {
    const int servantID = row[1].asInt();
    // This replaces the whole row and sets the extra restores to 0, so the third list has to be
    // applied after the second.
    buffs_[servantID] = {servantID, row[2].number(), row[3].number(), 0};
  }
  for (const Value& row : servantInfo[3]) buffRow(row[1].asInt()).extraRestores = row[2].asInt();
}

void ServantBook::setServantAdd(int servantID, int addType, double value) {
  ServantBuff& row = buffRow(servantID);
  // A loss arrives as a negative value and is added as it is, which keeps the decrease at 0 or
  // less.
  if (addType != 1)
    row.extraRestores = mathlib::heldTo<int>(mathlib::added(row.extraRestores, mathlib::wholeOf(value)));
  else if (value > 0)
    row.increase += value;
  else
    row.decrease += value;
}

void ServantBook::spend(int servantID) {
  ServantStateRow& row = states_[servantID];
  // A row just created by the lookup still has servant id 0, which tells it from a known one: a
  // new servant starts at 1 fight, one with 3 goes to 4.
  row = {servantID, 1, row.servantID == servantID ? row.fights + 1 : 1};
}

void ServantBook::restore(int servantID) {
  if (const auto found = states_.find(servantID); found != states_.end()) found->second.state = 0;
}

boss::ServantDay ServantBook::dayOf(const ServantStateRow& row) const {
  const ServantBuff* extra = buff(row.servantID);
  // A fought servant counts as at least one fight, so that he is never taken for free.
  return {.servantID = row.servantID,
          .fights = row.state == 1 ? std::max(row.fights, 1) : row.fights,
          .spent = row.state == 1,
          .limit = mathlib::heldTo<int>(mathlib::added(2, extra ? extra->extraRestores : 0))};
}

boss::ServantState ServantBook::state(int servantID) const {
  const auto found = states_.find(servantID);
  // No row means that no fight has been reported for him.
  if (found == states_.end()) return boss::ServantState::free;
  return boss::stateOf({dayOf(found->second)}, servantID);
}

double ServantBook::fight(int servantID, double base) const {
  const ServantBuff* row = buff(servantID);
  if (!row) return base;
  // Both percentages are summed before they are applied: base 1000 with +20 and -5 gives 1150, not
  // 1140. A sum below -100 would turn the power negative, hence the floor.
  return std::max(0.0, base * (1 + row->increase / 100 + row->decrease / 100));
}

std::vector<ServantBuff> ServantBook::getFightList() const {
  std::vector<ServantBuff> list;
  for (const auto& [id, row] : buffs_) list.push_back(row);
  return list;
}

std::vector<boss::ServantTurn> ServantBook::order(const std::vector<boss::ServantPower>& servants,
                                                  bool ascending) const {
  std::vector<boss::ServantPower> powered;
  std::vector<boss::ServantDay> days;
  for (const boss::ServantPower& servant : servants) {
    powered.push_back({servant.servantID, fight(servant.servantID, servant.power)});
    if (const auto found = states_.find(servant.servantID); found != states_.end())
      days.push_back(dayOf(found->second));
  }
  return boss::servantOrder(powered, days, ascending);
}

const ServantBuff* ServantBook::buff(int servantID) const {
  const auto found = buffs_.find(servantID);
  return found == buffs_.end() ? nullptr : &found->second;
}

ServantBuff& ServantBook::buffRow(int servantID) {
  // An existing row is left as it is; only a missing one is created with zeros. The reference
  // stays valid while other servants are added, as std::map does not move its entries.
  return buffs_.try_emplace(servantID, ServantBuff{servantID, 0, 0, 0}).first->second;
}

}  // namespace whiteReligion
