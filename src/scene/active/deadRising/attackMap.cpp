/*
 * Runs the screen from which the player sends zombies against an enemy camp's gate. A one-second
 * timer marches the zombie sprites, and those that reach the gate are reported to the server,
 * whose answer is applied to the map. The timer is stopped while such a report is pending. Changes
 * also come from map syncs, dispatch replies and pushes; these go through the zombie map, which
 * gets endAttackMap as its callback for a fallen gate. The gate's health and the zombie list are
 * read from the siege's model, so no second copy is kept here.
 */
#include "scene/active/deadRising/attackMap.hpp"

#include "cUI/cui.hpp"
#include "gamelib/awards/multiUse.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/userModel.hpp"
#include "proto/longConnect.hpp"
#include "scene/active/deadRising/panels.hpp"
#include "scene/active/deadRising/zombieMap.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace deadRising {
namespace {

// Owned by its group. Request replies are wrapped in group_.whileAlive, so an answer that comes
// after the screen is closed does not touch a destroyed object.
class AttackMap {
 public:
  AttackMap(Siege& siege, Node group, Prefab root, Callback onComplete)
      : siege_(siege),
        group_(group),
        map_(siege, Side::attack, root),
        countdown_(siege.model->deadViewInfo.other.syncTicks),
        onComplete_(onComplete) {
    build();
  }

 private:
  DeadRisingViewModel& model() const { return *siege_.model; }
  const Prefab& root() const { return map_.root; }
  MapState& enemy() const { return model().attackView.map; }
  // Signed, so that comparing it with the cap or subtracting it from the cap cannot wrap round.
  int64_t onMap() const { return int64_t(enemy().zombies.size()); }

  void build() {
    animations::breathingScale(root()["_gBuff/_imgBuffTip"]);
    root()["_gBatEffect"].add(createCrowFlock());
    root()["_gMapView"].setY(_H);
    root()["_txtTip"].setText("*可使用道具直接派遣僵尸");
    root()["_txtTip2"].setText("*活动结束前未抵达城门的僵尸，无法获得派遣奖励");
    gUI::onClick(root()["_objTitle/btnClose"], [this] { close(); });
    root()["_txtEnemyName"].setText(model().attackView.sEnemyName);
    map_.drawDistanceMarkers();
    dressTopBar(siege_, root()["_objTitle"]);
    map_.onCountsChanged = [this] { refreshAttackZombieCount(); };
    // After a reconnect the current map is fetched first, then the push link is joined again, and
    // one march step runs at once instead of waiting for the timer.
    longConnect::reconnect_reqFunc(group_, [this] {
      syncAttackMap([this] {
        joinLink();
        attackMarchStep();
      });
    });
    for (int kind = 1; kind <= kindCount; ++kind) buildSlot(kind);
    // With the gate already down, no sprites are placed and neither the timer nor the push link is
    // started here.
    if (enemy().gateHP > 0) {
      open();
    } else {
      map_.refreshGateView();
      map_.checkGateFallen([this] { endAttackMap(); });
    }
    campChat(siege_, group_, mapChatDrop);
  }

  void open() {
    map_.placeZombieSprites();
    refreshAttackZombieCount();
    map_.markCountdownZombies();
    joinLink();
    startAttackMarchTick();
    map_.refreshGateView();
    map_.slideTo(attackMapHeight, 1000ms);
    map_.attachDrag(root()["_touchMask"]);
  }

  void refreshAttackZombieCount() {
    root().rich("_rtxtZombieNum").setText(zombieCountLine(onMap(), model().deadViewInfo.other.mapCap));
    map_.refreshBuffPanel();
  }

  Node slot(int kind) const { return root()[concat("_gUseProp/g", kind)]; }

  void buildSlot(int kind) {
    const Node at = slot(kind);
    root().rich(concat("_gUseProp/g", kind, "/txtEffect")).setText(model().getZombiePropEffectByType(kind));
    const char* prefix = model().isServerCamps ? "area_" : "";
    // Sent to the back so that the slot's number, prop picture and red dot are drawn over the
    // icon.
    at.add(newImage(concat("assets/newImage/scene/deadRising/zombie/propIcon/", prefix, kind, ".png")))
        .toBack();
    refreshSlot(kind);
    gUI::onClick(at, [this, kind] { onSlotTap(kind); });
  }

  // Kinds count from 1 and the array from 0, so kind 1 reads element 0.
  int64_t freeCount(int kind) const { return model().tHaveZombieProps[size_t(kind) - 1]; }

  // Shows either the free count or the prop picture. With 2 free dispatches the number 2 appears
  // alone; with none free and 3 props held, the picture and the red dot appear.
  void refreshSlot(int kind) const {
    const Node at = slot(kind);
    const int64_t free = freeCount(kind);
    at.f("txtPropNum").setVisible(free > 0).setText(concat(free));
    at.f("imgProp").setVisible(free <= 0);
    const bool holdsProp = userModel::propNumber(dispatchPropID(kind, model().isServerCamps)) >= 1;
    at.f("imgRed").setVisible(holdsProp && free <= 0);
  }

  void refreshSlots() const {
    for (int kind = 1; kind <= kindCount; ++kind) refreshSlot(kind);
  }

  void onSlotTap(int kind) {
    const OtherConfig& other = model().deadViewInfo.other;
    switch (dispatchCheck(enemy().gateHP, model().isOpenNow(), other.mapCap, onMap(), isWarned_)) {
      case DispatchCheck::eliminated: gUI::toast("该阵营已被淘汰"); return;
      case DispatchCheck::dayOver: gUI::toast("今日活动已结束"); return;
      case DispatchCheck::capReached: gUI::toast("僵尸派遣已达上限"); return;
      case DispatchCheck::warnLowGate:
        // Set when the question is shown, not when it is confirmed, so the next check is told of
        // the warning even if the player cancelled.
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

  // Free dispatches are spent before props, one a tap. When none is left, the player picks how
  // many props to use, up to what dispatchMax allows for the cap, the zombies on the map and the
  // props held.
  void dispatchZombies(int kind) {
    const auto thrown = group_.whileAlive([this](const std::optional<Diff>& diff) { onThrown(diff); });
    if (freeCount(kind) > 0) return model().reqThrowZombie(kind, 1, 1, thrown);
    const int propID = dispatchPropID(kind, model().isServerCamps);
    const int64_t held = userModel::propNumber(propID);
    const auto use = [this, kind, thrown](int64_t count) {
      if (count <= 0) return gUI::toast("僵尸派遣已达上限"), void();
      model().reqThrowZombie(kind, int(count), 2, thrown);
    };
    gNewUI::multiUse({.propID = propID,
                      .parent = group_,
                      .maxValue = dispatchMax(model().deadViewInfo.other.mapCap, onMap(), held),
                      .listener = use,
                      .listenerNoProps = [this] { offerShop(); }});
  }

  void offerShop() {
    gUI::showTextOption({.texts = {"道具不足，是否前往活动商店购买"},
                         .okListener = group_.whileAlive([this] {
                           // The shop opens after its data has answered. The slots are refreshed
                           // through its callback because a purchase can change the props held.
                           model().reqActivityShop(group_.whileAlive([this] {
                             openShop(siege_, group_, group_.whileAlive([this] { refreshSlots(); }));
                           }));
                         }),
                         .parent = group_});
  }

  void onThrown(const std::optional<Diff>& diff) {
    gMusic::playEffect("edictOpen");
    refreshSlots();
    // Push mode brings no diff here, yet the slots above still need refreshing because the
    // dispatch was spent.
    if (diff) {
      map_.applyMapSync(diff, [this] { endAttackMap(); });
      refreshAttackZombieCount();
    }
    // The exchange clears the flag as it reads it, so the first answered dispatch scrolls the map
    // and later ones leave the player's position alone.
    if (std::exchange(isAtRoadStart_, false)) map_.slideTo(_H, 400ms);
    siege_.refreshThrowZombieList();
  }

  void startAttackMarchTick() {
    // Cancelling first keeps a single timer however often this is called; two would march the
    // zombies at double speed.
    tick_.cancel();
    if (enemy().gateHP <= 0) return;
    tick_ = group_.every(1s, [this] { tick(); });
  }

  void tick() {
    if (!model().isOpenNow()) return endOfDay();
    // The push-mode test comes first, so the countdown does not advance there. When it runs out,
    // this second's march step waits for the sync's answer.
    if (!model().deadViewInfo.other.isPushMode() && countdown_.tick())
      return syncAttackMap([this] { attackMarchStep(); });
    attackMarchStep();
  }

  void attackMarchStep() {
    const Zombies arrived = map_.marchZombieSprites();
    if (arrived.empty()) return;
    // No step may run while the server judges these arrivals. Marching resumes once the diff is
    // applied, or after a full sync when the hit counts disagree; a fallen gate keeps the timer
    // off.
    tick_.cancel();
    model().reqCrashDoor(arrived, Side::attack, group_.whileAlive([this](const GateReport& report) {
      if (report.hits > 0) {
        map_.playGateCrashEffect();
        refreshAttackZombieCount();
      }
      if (!report.isMismatch) {
        map_.applyMapSync(report.diff, [this] { endAttackMap(); });
        return startAttackMarchTick();
      }
      map_.refreshGateView();
      if (!map_.checkGateFallen([this] { endAttackMap(); }))
        syncAttackMap([this] { startAttackMarchTick(); });
    }));
  }

  void syncAttackMap(Callback then) {
    model().reqRefreshZombie(Side::attack, group_.whileAlive([this, then](const std::optional<Diff>& diff) {
      map_.applyMapSync(diff, [this] { endAttackMap(); });
      refreshAttackZombieCount();
      // Runs whether or not the map had changed, since callers rely on it to go on marching.
      then();
    }));
  }

  void joinLink() {
    map_.joinMapLink([this](const Value& push) { zombieMapPushHandler(push); });
  }

  void zombieMapPushHandler(const Value& push) {
    map_.applyMapPush(push, [this] { endAttackMap(); });
  }

  void endOfDay() {
    // Stopped before the dialog opens, or the next tick would open another one.
    tick_.cancel();
    gUI::showTextOption({.texts = {"今日活动已结束"},
                         .okListener = group_.whileAlive([this] {
                           map_.leaveMapLink();
                           // Taken out of the member first, because removing the group can destroy
                           // this object while the siege is still needed.
                           Siege& siege = siege_;
                           siege.defendMapGroup.removeSelf();
                           siege.createMainChat();
                         }),
                         .showType = ShowType::okOnly,
                         .parent = siege_.view});
  }

  // Stops the pushes and the timer and clears the sprites, but leaves the screen open for the
  // player to close.
  void endAttackMap() {
    map_.leaveMapLink();
    tick_.cancel();
    map_.removeAllSprites();
    root()["_gBuff/_gBuffZombieInfo"].hide();
  }

  void close() {
    map_.leaveMapLink();
    // Copied before the group is removed, as the removal can destroy this object and the member
    // with it.
    const Callback done = onComplete_;
    group_.removeSelf();
    done();
  }

  Siege& siege_;
  Node group_;
  ZombieMap map_;
  SyncCountdown countdown_;
  Callback onComplete_;
  Task tick_;
  bool isAtRoadStart_ = true, isWarned_ = false;
};

}  // namespace

Node createAttackMapScreen(Siege& siege, Callback onComplete) {
  const Node group = newGroup();
  cui::newMaskLayer(group, 0.01);
  const Prefab root = group.add(mapFabs().create("createAttackMapView"));
  group.own<AttackMap>(siege, group, root, onComplete);
  return group;
}

}  // namespace deadRising
