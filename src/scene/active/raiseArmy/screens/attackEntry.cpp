#include "scene/active/raiseArmy/screens/attackEntry.hpp"

#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/raiseArmy/screens/attackScreen.hpp"
#include "scene/active/raiseArmy/screens/commanderScreen.hpp"
#include "util/stringUtil.hpp"

namespace raiseArmy {

bool checkWeapon(Node view, RaiseArmyViewModel& model, Reach reach, Callback closeAsker) {
  const bool hasSpecial = userModel::propNumber(model.iSpecialPaoPropID) > 0;
  const bool hasCannon = model.cannonCount() > 0;
  if (reach == Reach::within && !hasCannon && !hasSpecial) {
    showNoCannonDialog(view, model, closeAsker);
    return false;
  }
  if (reach == Reach::outside && !hasSpecial) {
    gUI::toast(
        stringUtil::format("道具【{1}】不足，无法攻击！", propModel::getPropName(model.iSpecialPaoPropID)));
    return false;
  }
  return true;
}

void showNoCannonDialog(Node view, RaiseArmyViewModel& model, Callback closeAsker) {
  const auto recruit = [view, &model, closeAsker] {
    model.reqEnterCommander(view.whileAlive([view, &model, closeAsker] {
      showCommanderView(view, model, {.iOpenIndex = 2});
      if (closeAsker) closeAsker();
    }));
  };
  gUI::showTextOption({.texts = {{"当前", "white", 30},
                                 {" 炮 ", "orange", 30, true},
                                 {"数量不足无法进攻，是否前往招募？", "white", 30, true}},
                       .okListener = recruit,
                       .cancelText = "再议"});
}

void enterAttack(Node view, RaiseArmyViewModel& model, const AttackEntry& entry) {
  const auto open = [view, &model, entry](const std::vector<GeneralCount>& army, const EnemyInfo& enemy) {
    const auto armyOk = [&] {
      if (model.getArmyPower(army) > 0) return true;
      gUI::toast("对方未拥有可攻击将领，无法进攻");
      return false;
    };
    const auto weaponOk = [&] {
      if (!checkWeapon(view, model, entry.reach, entry.closeAsker)) return false;
      if (entry.onWeaponOk) entry.onWeaponOk();
      return true;
    };
    const bool passed = entry.isWeaponFirst ? weaponOk() && armyOk() : armyOk() && weaponOk();
    if (!passed) return;
    entry.insertInto.insert(showAttackView(view, model,
                                           {.target = entry.target,
                                            .name = entry.name,
                                            .enemy = enemy,
                                            .army = army,
                                            .parent = entry.parent,
                                            .onComplete = entry.onComplete}));
  };
  model.reqEnterAttackView(entry.target, entry.insertInto.whileAlive(open));
}

}  // namespace raiseArmy
