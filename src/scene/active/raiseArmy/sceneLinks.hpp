#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "scene/active/raiseArmy/raiseArmyViewModel.hpp"

namespace raiseArmy {

inline PrefabModule fabs() { return gFabsMgr("active.raiseArmyView.raiseArmyViewFabs"); }

// What the screens of the one scene reach of one another. Each screen sets what it owns.
struct SceneLinks {
  Node view;
  std::shared_ptr<RaiseArmyViewModel> model;
  Callback refreshMainView;
};
using Links = std::shared_ptr<SceneLinks>;

// Runs the hook unless its screen is gone.
inline void run(const Callback& hook) {
  if (hook) hook();
}

// A transparent layer that swallows every touch while an effect plays or a request is out.
Node addTouchShield(Node parent);

}  // namespace raiseArmy
