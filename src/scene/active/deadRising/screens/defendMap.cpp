/*
 * Runs the own camp's map for as long as its group node lives. Building it publishes the map's
 * callbacks on the shared Siege, and while the gate stands a one-second tick moves the zombies,
 * reports arrivals at the gate and notices the next wave. Outside push mode a countdown in that
 * tick also asks for a fresh zombie list; the map link brings changes between those syncs. Steps
 * that wait for the server on arrivals or a new wave cancel the tick and start it again from the
 * answer. Leaving drops the link, the tick and the group, then brings back the main chat.
 */
#include "scene/active/deadRising/screens/defendMap.hpp"

#include "cUI/cui.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/bound.hpp"
#include "proto/longConnect.hpp"
#include "scene/active/deadRising/screens/panels.hpp"
#include "scene/active/deadRising/screens/zombieMap.hpp"
#include "tools/animations.hpp"
#include "tools/timelib.hpp"

namespace deadRising {
namespace {

class DefendMap {
 public:
  DefendMap(Siege& siege, Node group, Prefab root)
      : siege_(siege),
        group_(group),
        map_(siege, Side::defend, root),
        countdown_(siege.model->deadViewInfo.other.syncTicks) {
    build();
  }

 private:
  DeadRisingViewModel& model() const { return *siege_.model; }
  const Prefab& root() const { return map_.root; }
  bool isPushMode() const { return model().deadViewInfo.other.isPushMode(); }

  void build() {
    root()["_gBatEffect"].add(createCrowFlock());
    root()["_gMapView"].setY(mapFabs().number("defendMapOpening"));
    animations::breathingScale(root()["_gBuff/_imgBuffTip"]);
    map_.drawDistanceMarkers();
    buildRankStrip(siege_, root()["_gTopRank"]);
    // Read before bindToModel(), because the hasNextWave and nextWave bindings take their values
    // from it.
    nextWave_ = model().march().nextWave();
    dressTopBar(siege_, root()["_objTitle"]);
    gUI::onClick(root()["_objTitle/btnClose"], [this] { close(); });
    gUI::sceneJump(group_, backIndex::next, [this] { close(); });
    gUI::onClick(root()["_btnThrowZombie"],
                 [this] { model().reqEnterDeployView(group_.whileAlive([this] { openCampList(siege_); })); });
    gUI::onClick(root()["_btnZombieList"], [this] { openZombieList(siege_); });
    map_.onCountsChanged = [this] { map_.refreshBuffPanel(); };
    map_.onZombieTap = [this](const Zombie& zombie) { openFight(zombie); };
    bindToModel(model(), root(), bindings());
    // The callbacks must be on the Siege before the next line calls createDefendChat, and
    // endDefendMap() later calls clearDefendMap through it.
    publish();
    siege_.createDefendChat();
    // A gate that is already down gets no sprites, tick or map link: the gate and buff panel are
    // drawn once and checkGateFallen() is handed the ending.
    if (map_.state().gateHP > 0) return open();
    map_.refreshGateView();
    map_.refreshBuffPanel();
    map_.checkGateFallen([this] { endDefendMap(); });
  }

  void publish() {
    siege_.defendMapGroup = group_;
    // The old chat is removed first, so a repeated call leaves one chat and not two.
    siege_.createDefendChat = group_.whileAlive([this] {
      siege_.deleteDefendChat();
      chat_ = campChat(siege_, root()["_gNotice"], mapChatDrop);
    });
    siege_.deleteDefendChat = group_.whileAlive([this] { chat_.removeSelf(); });
    // Quiets the map but keeps its group, so that a fight can open over it and returnDefMap() can
    // rejoin the link and restart the tick.
    siege_.clearDefendMap = group_.whileAlive([this] {
      tick_.cancel();
      map_.leaveMapLink();
    });
    siege_.leaveDefendMap = group_.whileAlive([this] { leave(); });
    siege_.returnDefMap =
        group_.whileAlive([this](Callback then, Callback failed) { returnDefMap(then, failed); });
  }

  void open() {
    map_.placeZombieSprites();
    map_.markCountdownZombies();
    map_.refreshBuffPanel();
    startDefendMarchTick();
    openDefendMapLink();
    map_.refreshGateView();
    map_.slideTo(_H, 1000ms, [this] {
      const Offline& away = model().tLeaveMsg;
      if (!away.waves.empty() || !away.players.empty()) showOfflineSummary(siege_);
    });
    map_.attachDrag(root()["_gMapView"]);
  }

  // These lambdas run again on update(), so the wave text counts down: with the wave at 5000 and
  // the clock at 4940, format() is given 60.
  cui::Bindings bindings() const {
    return {{"hasDefenceNews", [this] { return model().isShowDefendViewRed > 0; }},
            {"hasNextWave", [this] { return nextWave_.has_value(); }},
            {"nextWave",
             [this] { return nextWave_ ? timelib::format(*nextWave_ - timelib::getCurTime()) : ""; }}};
  }

  // Cancelling first keeps a single task however many answers restart it. With the gate at 0
  // nothing is started, which lets sync callbacks call this without checking.
  void startDefendMarchTick() {
    tick_.cancel();
    if (model().defendMap.gateHP <= 0) return;
    tick_ = group_.every(1s, [this] { tick(); });
  }

  void tick() {
    if (!model().isOpenNow()) return endOfDay();
    if (isPushMode()) {
      defendMarchStep();
      return registerReconnect();
    }
    // On the beat when the countdown fires, the march waits for the sync's answer, so the sprites
    // move on the refreshed list.
    if (countdown_.tick()) return syncDefendMap([this] { defendMarchStep(); });
    defendMarchStep();
  }

  void defendMarchStep() {
    // Asked again although tick() has asked, since this step also runs from sync and reconnect
    // answers, which may land after closing time.
    if (!model().isOpenNow()) return endOfDay();
    const Zombies arrived = map_.marchZombieSprites();
    if (!arrived.empty()) report(arrived);
    const int64_t now = timelib::getCurTime();
    // A wave is due in its own second, as the comparison includes equality. The following wave is
    // fetched before the sync, so the old time is not found due again.
    if (nextWave_ && *nextWave_ <= now) {
      nextWave_ = model().march().nextWave();
      tick_.cancel();
      syncDefendMap([this] { startDefendMarchTick(); });
    }
    root().update();
    siege_.marchBeat.emit();
  }

  // The tick rests until the server has judged the arrivals, so no march step comes between the
  // report and its answer from this timer.
  void report(const Zombies& arrived) {
    tick_.cancel();
    model().reqCrashDoor(arrived, Side::defend, group_.whileAlive([this](const GateReport& report) {
      if (report.hits > 0) {
        map_.playGateCrashEffect();
        model().reqStripRanks({});
      }
      map_.refreshGateView();
      // A fallen gate ends here without a new tick. On a mismatch the diff is passed over and the
      // whole list is synced instead; otherwise the diff is applied and the tick resumes.
      if (map_.checkGateFallen([this] { endDefendMap(); })) return;
      if (report.isMismatch) return syncDefendMap([this] { startDefendMarchTick(); });
      map_.applyZombieDiff(report.diff);
      map_.refreshBuffPanel();
      map_.markCountdownZombies();
      startDefendMarchTick();
    }));
  }

  // Outside opening hours neither callback runs and the closing box is shown. Otherwise the diff
  // is applied before then(), so the continuation sees the updated map.
  void syncDefendMap(Callback then, Callback failed = {}) {
    if (!model().isOpenNow()) return endOfDay();
    model().reqRefreshZombie(Side::defend, group_.whileAlive([this, then](const std::optional<Diff>& diff) {
      map_.applyMapSync(diff, [this] { endDefendMap(); });
      then();
    }),
                             failed);
  }

  void openDefendMapLink() {
    map_.joinMapLink([this](const Value& push) { zombieMapPushHandler(push); });
  }

  void zombieMapPushHandler(const Value& push) {
    map_.applyMapPush(push, [this] { endDefendMap(); });
  }

  void registerReconnect() {
    longConnect::reconnect_reqFunc(group_, [this] {
      // The list is synced before the link is joined again, to catch up on what was missed while
      // the connection was down.
      syncDefendMap([this] {
        openDefendMapLink();
        defendMarchStep();
      });
    });
  }

  void openFight(const Zombie& zombie) {
    model().reqFightView(zombie.id, group_.whileAlive([this, zombie] {
      siege_.clearDefendMap();
      openFightView(siege_, zombie, group_.whileAlive([this] {
        model().reqStripRanks({});
        returnDefMap({});
      }));
    }));
  }

  // Takes the map up again after clearDefendMap(). Success and failure both go through resume, so
  // a failed sync still rejoins the link and restarts the tick; either callback may be empty.
  void returnDefMap(Callback then, Callback failed = {}) {
    tick_.cancel();
    countdown_.reset();
    if (model().defendMap.gateHP <= 0) {
      gUI::showTextOption({.texts = {"我方阵营已被淘汰"},
                           .okListener = group_.whileAlive([this] { leave(); }),
                           .showType = ShowType::okOnly,
                           .parent = siege_.view});
      return;
    }
    map_.takeRowsHP();  // a fight has written the HP it left
    const auto resume = [this](Callback next) {
      openDefendMapLink();
      startDefendMarchTick();
      if (next) next();
    };
    syncDefendMap([resume, then] { resume(then); }, group_.whileAlive([resume, failed] { resume(failed); }));
    registerReconnect();
  }

  // Ends the siege on this map but leaves the screen standing, for the player to close.
  void endDefendMap() {
    siege_.clearDefendMap();
    map_.removeAllSprites();
    for (const char* tag : {"_txtNextTime", "_imgNextTimeBg", "_imgRed", "_gBuff/_gBuffZombieInfo"})
      root()[tag].hide();
  }

  void endOfDay() {
    // Without this the next tick would find the siege closed again and put up another box.
    tick_.cancel();
    gUI::showTextOption({.texts = {"今日活动已结束"},
                         .okListener = group_.whileAlive([this] { leave(); }),
                         .showType = ShowType::okOnly,
                         .parent = siege_.view});
  }

  void close() {
    model().storeZombieNum();
    leave();
  }

  // The main screen's chat comes back with it.
  void leave() {
    map_.leaveMapLink();
    tick_.cancel();
    // group_ owns this object, so removing it can destroy the members; the reference is copied out
    // first for the call that follows.
    Siege& siege = siege_;
    group_.removeSelf();
    siege.createMainChat();
  }

  Siege& siege_;
  Node group_;
  ZombieMap map_;
  SyncCountdown countdown_;
  Task tick_;
  Node chat_;
  // Empty when march() names no further wave; the march step then skips its wave check.
  std::optional<int64_t> nextWave_;
};

}  // namespace

void createDefendMapScreen(Siege& siege) {
  siege.deleteMainChat();
  const Node group = siege.mainScreen.add(newGroup());
  cui::newMaskLayer(group, 0.01);
  const Prefab root = group.add(mapFabs().create("createDefendMapView"));
  // The group owns the map object, so removing the group in leave() ends both.
  group.own<DefendMap>(siege, group, root);
}

}  // namespace deadRising
