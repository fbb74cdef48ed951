#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/raiseArmy/model/raiseArmyViewModel.hpp"

namespace raiseArmy {

// The panel of the hub that slides in from the left with a row per general.
class ArmyPanel {
 public:
  ArmyPanel(Prefab hub, const RaiseArmyViewModel& model);
  void show(bool isInstant);
  void hide(bool isInstant);
  bool isShown() const { return isShown_; }
  void fillRows();

 private:
  Prefab hub_;
  const RaiseArmyViewModel& model_;
  bool isShown_ = false;
};

}  // namespace raiseArmy
