// The enemy of a fight point before the fight, and the way on once it is dead.
#include "scene/active/whiteReligion/screens/fightPoint.hpp"

#include <cmath>

#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/whiteReligion/screens/fightScreen.hpp"
#include "scene/active/whiteReligion/screens/pointScreen.hpp"
#include "scene/active/whiteReligion/screens/sidePanels.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace whiteReligion {

// 250 of 1000 gives 25. One of 1,000,000 would be 0.0001 and is raised to 0.01, while no life
// left, or a full value of 0, gives 0 before the division.
double readyPercent(int64_t hpLeft, int64_t hpFull) {
  if (hpFull <= 0 || hpLeft <= 0) return 0;
  const double percent = double(hpLeft) / double(hpFull) * 100;
  // A sliver of life never reads as dead.
  return percent <= 0.01 ? 0.01 : numlib::numPointTwo(percent);
}

namespace {

// Stands between the route and the fight: `go` opens the fight for a living enemy, `fightClosed`
// takes over afterwards, and once the enemy is dead both lead to `leave`.
class ReadyFight {
 public:
  ReadyFight(const Screen& screen, Prefab root, Node fightLayer, Callback onComplete)
      : screen_(screen),
        model_(*screen.model),
        root_(root),
        fightLayer_(fightLayer),
        onComplete_(std::move(onComplete)) {}

  void build(PointType type) {
    // Before the bindings, which hide the bubble of a dead enemy.
    animations::popIn(root_["_gChat"]);
    // Greying waits for `onWritten`, so that it comes after the bindings have set the figure.
    bindToModel(model_, root_, bindings(type), {.onWritten = [this] { greyWhenDead(); }});
    gUI::onClick(root_["_btnClose"], [this] { leave(); });
    gUI::onClick(root_["_btnGo"], [this] { go(); });
    showFinishAward();
  }

 private:
  void showFinishAward() {
    if (model_.finishAward.empty()) return;
    showRewardPopup(screen_, {.reward = model_.takeFinishAward(), .sCongra = "恭喜大人通关获得以下奖励"});
  }

  bool isBoss() const { return model_.npcInfo.npcID == model_.bossInfo.npcID; }
  bool isDead() const { return model_.npcInfo.hpLeft <= 0; }

  std::string killerText() const {
    const Npc& npc = model_.npcInfo;
    std::string killer = npc.killerName;
    // Only across servers does the killer's name carry the server's.
    if (model_.isArea()) killer += "（" + gFunc::getPlatString(npc.killer.area) + "）";
    return killer;
  }

  cui::Bindings bindings(PointType type) const {
    // The closures refer to the model's own `npcInfo`, so they read its present values at each
    // update. Of the four enemy and boss flags exactly one holds at a time.
    const Npc& npc = model_.npcInfo;
    return {
        {"pointKind", [type] { return int(type); }},
        {"npcFolder", [this] { return std::string(model_.variant().bossFolder); }},
        {"npcID", [&npc] { return npc.npcID; }},
        {"npcName", [this, &npc] { return model_.config.npcName(npc.npcID); }},
        {"npcChat", [&npc] { return npcChat(npc.npcID); }},
        {"hpPercent", [&npc] { return readyPercent(npc.hpLeft, npc.hpFull); }},
        {"killer", [this] { return killerText(); }},
        {"isAlive", [this] { return !isDead(); }},
        {"isEnemyAlive", [this] { return !isDead() && !isBoss(); }},
        {"isBossAlive", [this] { return !isDead() && isBoss(); }},
        {"isEnemyKilled", [this] { return isDead() && !isBoss(); }},
        {"isBossKilled", [this] { return isDead() && isBoss(); }},
        {"goCaption", [this] { return isDead() ? "继续前进" : "前往"; }},
        // At the route's last level only the close button leads back.
        {"mayGoOn", [this] { return !isDead() || model_.point().level != model_.maxLevel; }},
    };
  }

  void greyWhenDead() const {
    if (isDead()) gColor::setGray(root_["_gRole"]);
  }

  void go() {
    // A living enemy needs the fight's data before the screen opens; for a dead one the server is
    // told first, and the view leaves on its answer.
    if (!isDead()) {
      model_.reqFightView(root_.whileAlive(
          [this] { openFightScreen(screen_, fightLayer_, root_.whileAlive([this] { fightClosed(); })); }));
      return;
    }
    model_.reqGo(PointState::finished, root_.whileAlive([this] { leave(); }));
  }

  void fightClosed() {
    // The fight's answers may leave the enemy alive without a change of the model.
    if (!isDead()) return (void)root_.update();
    // Marked before `leave`, so that `onComplete_` already finds the point finished.
    model_.markPointFinished();
    leave();
  }

  void leave() {
    // Moved to a local first: removing the parent layer takes away the root that owns this object,
    // so no member may be used after that. The callback runs last, with both layers gone.
    const Callback done = std::move(onComplete_);
    fightLayer_.removeSelf();
    root_.parent().removeSelf();
    if (done) done();
  }

  const Screen screen_;
  WhiteReligionViewModel& model_;
  const Prefab root_;
  const Node fightLayer_;
  Callback onComplete_;
};

}  // namespace

void openFightPoint(const Screen& screen, PointType type, Callback onComplete) {
  const Node readyLayer = openMaskedPoint(screen);
  // A layer of its own beside the ready view, so `leave` has to remove it separately.
  const Node fightLayer = newGroup(screen.root);
  const Prefab root = readyLayer.add(createFightPiece("createReadyFightView"));
  root.own<ReadyFight>(screen, root, fightLayer, std::move(onComplete)).build(type);
}

}  // namespace whiteReligion
