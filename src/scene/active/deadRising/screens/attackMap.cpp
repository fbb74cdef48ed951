/*
 * Runs the map of one enemy camp from opening to closing. A one-second tick marches the zombies;
 * those that reach the gate are reported to the server, and its answer updates the model and the
 * sprites. Changes also come from thrown props, pushes over the map link and, outside push mode,
 * regular syncs. They all go through the ZombieMap, which calls endAttackMap when the gate falls.
 * The node group owns the screen object, so removing the group ends both.
 */
#include "scene/active/deadRising/screens/attackMap.hpp"

#include "cUI/cui.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/bound.hpp"
#include "proto/longConnect.hpp"
#include "scene/active/deadRising/screens/propBar.hpp"
#include "scene/active/deadRising/screens/zombieMap.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace deadRising {
namespace {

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
  int64_t onMap() const { return int64_t(enemy().zombies.size()); }

  void build() {
    animations::breathingScale(root()["_gBuff/_imgBuffTip"]);
    root()["_gBatEffect"].add(createCrowFlock());
    root()["_gMapView"].setY(_H);
    gUI::onClick(root()["_objTitle/btnClose"], [this] { close(); });
    // The back key closes the map as its button does, so that the defend map resumes.
    gUI::sceneJump(group_, backIndex::next, [this] { close(); });
    // The getters read the model when asked, so a changed count shows once root().update() runs.
    bindToModel(
        model(), root(),
        {{"enemyName", [this] { return model().attackView.sEnemyName; }},
         {"zombieCount", [this] { return zombieCountLine(onMap(), model().deadViewInfo.other.mapCap); }}});
    map_.drawDistanceMarkers();
    dressTopBar(siege_, root()["_objTitle"]);
    map_.onCountsChanged = [this] { refreshAttackZombieCount(); };
    // Pushes may have been missed while the connection was down, so the whole state is fetched
    // before the link is joined again and the march goes on.
    longConnect::reconnect_reqFunc(group_, [this] {
      syncAttackMap([this] {
        joinLink();
        attackMarchStep();
      });
    });
    group_.own<PropBar>(siege_, group_, root(), [this](const std::optional<Diff>& diff) { onThrown(diff); });
    if (enemy().gateHP > 0) {
      open();
    } else {
      // The count line and the buff area as the empty map has them, so that no bare strip is left.
      refreshAttackZombieCount();
      map_.refreshGateView();
      map_.checkGateFallen([this] { endAttackMap(); });
    }
    campChat(siege_, group_, mapChatDrop);
  }

  void open() {
    // The sprites stand before the link is joined and the tick starts, so that pushes and marching
    // find a filled map.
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
    root().update();
    map_.refreshBuffPanel();
  }

  void onThrown(const std::optional<Diff>& diff) {
    gMusic::playEffect("edictOpen");
    // A throw without a diff changes nothing on the map, but still has its sound and the slide.
    if (diff) {
      map_.applyMapSync(diff, [this] { endAttackMap(); });
      refreshAttackZombieCount();
    }
    // The exchange clears the flag as it is read, so only the first throw slides the map back to
    // the height set in build().
    if (std::exchange(isAtRoadStart_, false)) map_.slideTo(_H, 400ms);
  }

  void startAttackMarchTick() {
    // Cancelling first keeps two ticks from running side by side, as this is called again after
    // each gate report.
    tick_.cancel();
    if (enemy().gateHP <= 0) return;
    tick_ = group_.every(1s, [this] { tick(); });
  }

  void tick() {
    if (!model().isOpenNow()) return endOfDay();
    // In push mode the countdown is not even advanced. In poll mode a due sync replaces the plain
    // step, and the march then follows in its answer.
    if (!model().deadViewInfo.other.isPushMode() && countdown_.tick())
      return syncAttackMap([this] { attackMarchStep(); });
    attackMarchStep();
  }

  void attackMarchStep() {
    const Zombies arrived = map_.marchZombieSprites();
    if (arrived.empty()) return;
    // The tick rests until the server has answered, so the same arrivals are not reported again a
    // second later. Each way through the answer leads back to startAttackMarchTick unless the gate
    // has fallen.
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
      // On a mismatch the report's diff is not applied; if the gate still stands, a full sync
      // brings the map in line before the tick starts again.
      map_.refreshGateView();
      if (!map_.checkGateFallen([this] { endAttackMap(); }))
        syncAttackMap([this] { startAttackMarchTick(); });
    }));
  }

  void syncAttackMap(Callback then) {
    model().reqRefreshZombie(Side::attack, group_.whileAlive([this, then](const std::optional<Diff>& diff) {
      // The diff is applied before `then` runs, so the march or the restarted tick works on the
      // new state.
      map_.applyMapSync(diff, [this] { endAttackMap(); });
      refreshAttackZombieCount();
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
    tick_.cancel();
    gUI::showTextOption({.texts = {"今日活动已结束"},
                         .okListener = group_.whileAlive([this] {
                           map_.leaveMapLink();
                           // The reference is copied to the stack because this screen hangs below
                           // the defend map's group: removing that group destroys the object and
                           // its siege_ member with it.
                           Siege& siege = siege_;
                           siege.defendMapGroup.removeSelf();
                           siege.createMainChat();
                         }),
                         .showType = ShowType::okOnly,
                         .parent = siege_.view});
  }

  // Stops the map but leaves the group in place, with the close button and the back key still
  // working. It is the shared end for syncs, pushes and gate reports.
  void endAttackMap() {
    map_.leaveMapLink();
    tick_.cancel();
    map_.removeAllSprites();
    root()["_gBuff/_gBuffZombieInfo"].hide();
  }

  void close() {
    map_.leaveMapLink();
    // The callback is copied out first, since removing the group destroys this object and
    // onComplete_ with it. It runs last, when the attack map is gone.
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
  // True until the first throw.
  bool isAtRoadStart_ = true;
};

}  // namespace

Node createAttackMapScreen(Siege& siege, Callback onComplete) {
  const Node group = newGroup();
  cui::newMaskLayer(group, 0.01);
  const Prefab root = group.add(mapFabs().create("createAttackMapView"));
  // Tying the object to the group gives both one lifetime, and callbacks wrapped in
  // group.whileAlive do not run after it.
  group.own<AttackMap>(siege, group, root, onComplete);
  return group;
}

}  // namespace deadRising
