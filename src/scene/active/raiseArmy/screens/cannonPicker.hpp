#pragma once

#include "scene/active/raiseArmy/rules/attackRules.hpp"
#include "scene/active/raiseArmy/screens/pieces.hpp"

namespace raiseArmy {

struct CannonChoice {
  Fn<void(Weapon)> onLoad;
  Callback onNoCannon;  // "前往招募" on the cannon card
};

// The two weapons, the cannon above the special cannon, inside the attack screen's group.
void showCannonPicker(const RaiseArmyViewModel& model, Node screen, const Ammunition& held,
                      const CannonChoice& choice);

}  // namespace raiseArmy
