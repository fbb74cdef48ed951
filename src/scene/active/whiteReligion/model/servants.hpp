#pragma once

#include <map>

#include "model/boss/rules.hpp"
#include "scene/active/whiteReligion/model/rows.hpp"

namespace whiteReligion {

// Which servants may still fight today, and how the campaign's buffs change their power.
class ServantBook {
 public:
  // The route answer's three lists: states, buffs, extra restores. Servants not named keep their rows.
  void handleFight(const Value& servantInfo);
  // Type 1 adds a positive value to the increase and any other to the decrease; other types add restores.
  void setServantAdd(int servantID, int addType, double value);
  // After a fight that spends him.
  void spend(int servantID);
  // A restore frees him and keeps the count.
  void restore(int servantID);

  // Used up at 2 fights plus his extra restores.
  boss::ServantState state(int servantID) const;
  // `base` without the campaign's buffs; never below 0, not rounded.
  double fight(int servantID, double base) const;
  // By servant id.
  std::vector<ServantBuff> getFightList() const;
  // Free, fought, used up; each by buffed power, strongest first unless `ascending`.
  std::vector<boss::ServantTurn> order(const std::vector<boss::ServantPower>& servants, bool ascending) const;

  const ServantBuff* buff(int servantID) const;

 private:
  boss::ServantDay dayOf(const ServantStateRow& row) const;
  ServantBuff& buffRow(int servantID);

  std::map<int, ServantStateRow> states_;
  std::map<int, ServantBuff> buffs_;
};

}  // namespace whiteReligion
