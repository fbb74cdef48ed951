#pragma once

#include "scene/active/raiseArmy/screens/pieces.hpp"

namespace raiseArmy {

// The weapon check before an attack. False when the player has nothing to fire at this target: then it has
// shown why. `asker` is what the no-cannon dialog's road to recruiting closes.
bool checkWeapon(Node view, RaiseArmyViewModel& model, Reach reach, Callback closeAsker);

// "当前 炮 数量不足无法进攻，是否前往招募？"; OK opens the recruit page, then closes the asker.
void showNoCannonDialog(Node view, RaiseArmyViewModel& model, Callback closeAsker);

// The four callers of the attack screen differ in the order of the checks, what the road to recruiting
// removes and what follows the attack.
struct AttackEntry {
  PlayerKey target;
  std::string name;
  Reach reach = Reach::within;
  bool isWeaponFirst = false;
  Node insertInto;      // the caller's group
  Node parent;          // removed with the attack screen on the road to recruiting; none: the screen alone
  Callback closeAsker;  // what the no-cannon dialog at entry removes
  Callback onWeaponOk;  // a caller that closes once the weapon check passes
  Callback onComplete;
};
void enterAttack(Node view, RaiseArmyViewModel& model, const AttackEntry& entry);

}  // namespace raiseArmy
