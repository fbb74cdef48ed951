/*
 * Turns a tap on a dispatch slot into a request, and the answer into refreshed slots and a report
 * to the map. A tap first passes the check on gate, opening hours and map cap, which may refuse it
 * or ask for a confirmation. The dispatch then spends a free one if there is any, and otherwise
 * opens the prop picker, which leads to the shop when the bag is empty. Callbacks that may come
 * late are tied to the life of the group.
 */
#include "scene/active/deadRising/screens/propBar.hpp"

#include "gamelib/awards/multiUse.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/deadRising/rules/mapRules.hpp"
#include "scene/active/deadRising/screens/panels.hpp"
#include "util/text.hpp"

namespace deadRising {

PropBar::PropBar(Siege& siege, Node group, Prefab root, Fn<void(const std::optional<Diff>&)> thrown)
    : siege_(siege), group_(group), root_(root), thrown_(thrown) {
  for (int kind = 1; kind <= kindCount; ++kind) buildSlot(kind);
}

Prefab PropBar::slot(int kind) const { return root_.piece(concat("_gUseProp/g", kind)); }

void PropBar::buildSlot(int kind) {
  const Prefab at = slot(kind);
  const char* camps = model().isServerCamps ? "area_" : "";
  at.add(newImage(mapFabs().picture("propIcon", {{"camps", camps}, {"kind", kind}}))).toBack();
  at.bind(slotBindings(kind));
  gUI::onClick(at, [this, kind] { onSlotTap(kind); });
}

// Free dispatches go first; once they are spent the slot asks for props, and dots when the bag holds one.
cui::Bindings PropBar::slotBindings(int kind) const {
  const auto holdsProp = [this, kind] {
    return userModel::propNumber(dispatchPropID(kind, model().isServerCamps)) >= 1;
  };
  // These are evaluated at each update. With 2 free dispatches and a prop in the bag only hasFree
  // is true; with 0 free, needsProp and holdsProp both are.
  return {{"free", [this, kind] { return freeCount(kind); }},
          {"hasFree", [this, kind] { return freeCount(kind) > 0; }},
          {"needsProp", [this, kind] { return freeCount(kind) <= 0; }},
          {"holdsProp", [this, kind, holdsProp] { return holdsProp() && freeCount(kind) <= 0; }},
          {"effect", [this, kind] { return model().getZombiePropEffectByType(kind); }}};
}

void PropBar::updateSlots() const {
  for (int kind = 1; kind <= kindCount; ++kind) slot(kind).update();
}

void PropBar::onSlotTap(int kind) {
  const OtherConfig& other = model().deadViewInfo.other;
  const int64_t gate = model().attackView.map.gateHP;
  switch (dispatchCheck(gate, model().isOpenNow(), other.mapCap, onMap(), isWarned_)) {
    case DispatchCheck::eliminated: gUI::toast("该阵营已被淘汰"); return;
    case DispatchCheck::dayOver: gUI::toast("今日活动已结束"); return;
    case DispatchCheck::capReached: gUI::toast("僵尸派遣已达上限"); return;
    case DispatchCheck::warnLowGate:
      // Set as the dialog opens, not when it is confirmed, so declining it also counts as having
      // been warned.
      isWarned_ = true;
      gUI::showTextOption(
          {.texts = {"敌方阵营被淘汰，存活的派遣僵无法抵达城门时 ",
                     concat("仅可获得", numberText(other.eliminatedPercent), "%的派遣奖励，是否确定派遣")},
           .okListener = group_.whileAlive([this, kind] { dispatchZombies(kind); }),
           .parent = group_});
      return;
    case DispatchCheck::dispatch: dispatchZombies(kind);
  }
}

void PropBar::dispatchZombies(int kind) {
  // The slots are updated before the map hears of the change, and neither happens once the group
  // has gone.
  const auto thrown = group_.whileAlive([this](const std::optional<Diff>& diff) {
    updateSlots();
    thrown_(diff);
  });
  // A free dispatch sends one zombie a tap and passes 1 as the third argument; the prop road below
  // passes the chosen count and 2.
  if (freeCount(kind) > 0) return model().reqThrowZombie(kind, 1, 1, thrown);
  const int propID = dispatchPropID(kind, model().isServerCamps);
  const auto use = [this, kind, thrown](int64_t count) {
    // The picker can hand back 0 when the cap leaves no room, and no request is sent then. The
    // trailing void() makes this return match the lambda's other, void, road.
    if (count <= 0) return gUI::toast("僵尸派遣已达上限"), void();
    model().reqThrowZombie(kind, int(count), 2, thrown);
  };
  gNewUI::multiUse(
      {.propID = propID,
       .parent = group_,
       .maxValue = dispatchMax(model().deadViewInfo.other.mapCap, onMap(), userModel::propNumber(propID)),
       .listener = use,
       .listenerNoProps = [this] { offerShop(); }});
}

void PropBar::offerShop() {
  gUI::showTextOption({.texts = {"道具不足，是否前往活动商店购买"},
                       .okListener = group_.whileAlive([this] {
                         openShop(siege_, group_, group_.whileAlive([this] { updateSlots(); }));
                       }),
                       .parent = group_});
}

}  // namespace deadRising
