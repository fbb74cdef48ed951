#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/raiseArmy/model/raiseArmyViewModel.hpp"

// The screens of the one scene lay their overlays on its view and read its model.
namespace raiseArmy {

inline PrefabModule fabs() { return gFabsMgr("active.raiseArmyView.raiseArmyViewFabs"); }

// Runs the hook unless its screen is gone.
inline void run(const Callback& hook) {
  if (hook) hook();
}

// A transparent layer that swallows every touch while an effect plays or a request is out.
Node addTouchShield(Node parent);

}  // namespace raiseArmy
