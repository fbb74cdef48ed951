/*
 * Shows the two weapon cards over the attack screen and hands the pick back through the caller's
 * callbacks. One helper lays out a card from its icon, texts and amount, and the entry point then
 * gives each card its own press. The held counts are copied into the presses when the picker
 * opens, so the amounts and the empty checks stay as they were until it closes. A successful pick
 * reports the weapon first and then pops the panel out, and the backdrop goes with it.
 */
#include "scene/active/raiseArmy/screens/cannonPicker.hpp"

#include "cUI/gColor.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/prop.hpp"
#include "platform/display/shape.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "util/text.hpp"

namespace raiseArmy {
namespace {

struct Card {
  gUI::AwardIcon icon;
  std::string name, effect;
  int64_t amount = 0;
};

Prefab addCard(ScrollView scroll, int index, const Card& card) {
  const Prefab item = fabs().create("createSelectPaoItem");
  scroll.insert(item);
  // The index counts from 0: card 0 sits at `cannonFirstCard`, card 1 one `cannonCardHeight`
  // further along y.
  item.at(scroll.width() / 2, fabs().number("cannonFirstCard") + index * fabs().number("cannonCardHeight"));
  item["_gProp"].insert(card.icon.hideAmount());
  item.rich("gInfo/_tip1").format("<text size = 20 color = 'FFB239' isFull = 1>{1}</text>", card.name);
  item.rich("gInfo/_tip2").format("效果：{1}", card.effect);
  item.rich("gInfo/_tip3").format("数量：{1}", card.amount);
  return item;
}

}  // namespace

void showCannonPicker(const RaiseArmyViewModel& model, Node screen, const Ammunition& held,
                      const CannonChoice& choice) {
  const Node group = screen.add(newGroup());
  group.add(newRect(_W, _H)).at(_MW, _MH).setFillColor(gColor::black).setAlpha(0.6).swallowTouches();
  const Prefab root = group.add(fabs().create("createSelectPaoView")).at(_MW, _MH);
  root.bind({{"attackRank", [&model] { return model.attackRank; }}});
  // The group is removed at the end of the pop-out, so the backdrop keeps taking touches while the
  // panel leaves.
  const auto close = [group, root] {
    animations::popOut(root, {.onComplete = [group] { group.removeSelf(); }});
  };
  root.button("gTop/_btnClose").onRelease([close] {
    gMusic::playEffect("button");
    close();
  });
  const ScrollView scroll = root.scroll("gMid/_scrollView");
  const Prefab cannon = addCard(
      scroll, 0,
      {gUI::createIconWithNumNotTap({Award::Kind::armyProp, cannonID, model.iActiveType, held.cannons}), "炮",
       "有概率随机俘获敌方将领（仅攻击范围内，活动后清除）", held.cannons});
  const cui::Button cannonButton = cannon.button("gInfo/_btn");
  if (held.cannons == 0) cannonButton.setText("前往招募");
  cannonButton.onRelease([held, choice, close] {
    gMusic::playEffect("button");
    // This branch does not close the picker itself; what follows is up to the caller's callback.
    if (held.cannons == 0) return choice.onNoCannon();
    choice.onLoad(Weapon::cannon);
    close();
  });
  const std::string name = propModel::getPropName(model.iSpecialPaoPropID);
  const Prefab special =
      addCard(scroll, 1,
              {gUI::createIconWithNum(Award::prop(model.iSpecialPaoPropID, held.specials)), name,
               "有概率随机俘获敌方将领（不限攻击范围，活动后背包保留）", held.specials});
  special.button("gInfo/_btn").onRelease([held, choice, close, name] {
    gMusic::playEffect("button");
    // The cast drops the toast's result, so the handler returns void on both paths. The picker
    // stays open for another choice.
    if (held.specials == 0) return (void)gUI::toast(concat("道具【", name, "】不足，无法选择！"));
    choice.onLoad(Weapon::special);
    close();
  });
  animations::popIn(root);
}

}  // namespace raiseArmy
