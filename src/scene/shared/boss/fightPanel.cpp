#include "scene/shared/boss/fightPanel.hpp"

#include "cUI/tap.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/widgets/fightAnimation.hpp"
#include "scene/shared/boss/fightParts.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/rng.hpp"
#include "util/stringUtil.hpp"

namespace boss {
namespace {

constexpr Millis figureFade = 1500ms, trailTime = 1000ms, tauntStay = 2000ms, tauntFade = 1500ms;
constexpr double trailWidth = 740, cardScale = 0.8;

class Panel {
 public:
  Panel(Prefab root, const FightPanelOptions& options)
      : root_(root), options_(options), model_(*options_.model), look_(options_.look) {
    const Fight& fight = model_.fight();
    enemy_ = enemyLook(look_, fight.enemyID);
    refreshBottom();
    if (fight.isDead()) {
      refreshBottom();
      showKilled();
    } else {
      buildEnemy();
      refreshBlood();
      schedule();
      refreshServant(firstServant());
      showTaunt();
      refreshShop();
      model_.listen(root_, [this] { pushed(); });
      model_.onReconnect(root_, [this] { reconnected(); });
    }
    gUI::onClick(root_["_btnShop"], [this] { openShop(); });
    gUI::onClick(root_["_btnClose"], [this] { leave(); });
    gUI::sceneJump(root_, look_.panelIndex, [this] { leave(); });
  }

 private:
  // The poll.
  void schedule() {
    timer_.cancel();
    if (!model_.polls() && !isPollForced_) return;
    const Fight& fight = model_.fight();
    timer_ = root_.after(pace_.next(shownHP_, model_.pollSeconds(fight.hpPercent())), [this] { poll(); });
    if (isHeld_) timer_.pause();
  }

  void poll() {
    model_.reqPoll(root_.whileAlive([this] {
      if (isPollStopped_) return;
      refreshBottom();
      refreshBlood();
      if (model_.fight().isDead()) return showKilled();
      schedule();
    }));
  }

  // Pushes may have been missed: the panel polls from now on, and listens again.
  void reconnected() {
    if (isKilled_ || isPollStopped_) return;
    isPollForced_ = true;
    poll();
    model_.listen(root_, [this] { pushed(); });
  }

  // Another player's blow; a kill waits for the player's own fight to be told.
  void pushed() {
    if (isKilled_) return;
    refreshBottom();
    hit();
    if (model_.fight().isDead() && !isAnimating_) showKilled();
  }

  void hold() {
    isHeld_ = true;
    timer_.pause();
  }

  void runOn() {
    isHeld_ = false;
    timer_.resume();
  }

  // The enemy.
  void buildEnemy() {
    const Prefab enemy = root_["_gEnemy"].add(createFightPiece("createEnemy", {{"emblem", look_.emblem}}));
    enemy["_gArt"].add(newImage(enemy_.art));
    if (!enemy_.figure.empty() && gUI::hasSkeletalRole(enemy_.figure)) {
      const Node figure = enemy["_gFigure"].add(gUI::newSkeletalRole({.sprineName = enemy_.figure}));
      figure.setAlpha(0).to({.time = figureFade, .alpha = 1});
    }
    enemy["_txtName"].setText(enemy_.name);
    blood_ = root_["_gBlood"].add(createFightPiece("createBlood"));
  }

  std::string hpText(int64_t hpLeft) const {
    const int64_t full = model_.fight().hpFull;
    return enemy_.hpText ? enemy_.hpText(hpLeft, full) : hpUnitsText(hpLeft);
  }

  double percentOf(int64_t hp) const {
    const int64_t full = model_.fight().hpFull;
    return full > 0 ? std::clamp(double(hp) / double(full) * 100, 0.0, 100.0) : 0;
  }

  void refreshBlood() {
    shownHP_ = model_.fight().hpLeft;
    const Prefab blood = blood_;
    if (!blood) return;
    blood.progress("_barHP").setValue(percentOf(shownHP_));
    blood["_rectTrail"].cancelTweens();
    blood["_rectTrail"].setWidth(trailWidth * percentOf(shownHP_) / 100);
    blood.fill("_txtHP", hpText(shownHP_));
  }

  void hit() {
    shownHP_ = std::max<int64_t>(model_.fight().hpLeft, 0);
    const Prefab blood = blood_;
    blood.fill("_txtHP", hpText(shownHP_));
    blood.progress("_barHP").setValue(percentOf(shownHP_));
    blood["_rectTrail"].to({.time = trailTime, .width = trailWidth * percentOf(shownHP_) / 100});
  }

  void showTaunt() {
    if (enemy_.taunts.empty()) return;
    const Prefab taunt = root_["_gTaunt"].add(createFightPiece("createTaunt"));
    taunt["_txtTaunt"].setText(enemy_.taunts[size_t(rng::between(1, int(enemy_.taunts.size()))) - 1]);
    taunt.setScale(0.2).to({.time = 200ms, .scale = 1, .ease = Ease::outBack});
    taunt.to(
        {.time = tauntFade, .delay = tauntStay, .alpha = 0, .onComplete = [taunt] { taunt.removeSelf(); }});
  }

  // The servant card.
  std::optional<ServantTurn> firstServant() const {
    const std::vector<ServantTurn> order = model_.servantOrder();
    if (order.empty()) return {};
    return order.front();
  }

  void refreshServant(std::optional<ServantTurn> turn) {
    root_["_gServant"].removeChildren();
    root_["_gFightBtn"].removeChildren();
    servant_ = turn && turn->state == ServantState::free ? std::optional(turn->servantID) : std::nullopt;
    card_ = root_["_gServant"].add(createFightPiece("createServantCard")).setScale(cardScale).as<Prefab>();
    const Prefab card = card_;
    card["_gPlate"].setVisible(servant_.has_value());
    if (servant_) {
      card["_btnCard"].hide();
      card["_gBody"].add(servantModel::createFullBody(*servant_)).setScale(0.55);
      card.fill("_txtPower", numlib::YW(double(model_.shownPower(*servant_))));
      const Node button = root_["_gFightBtn"].add(createFightPiece("createFightButton"));
      gUI::onClick(button["_btnFight"], [this] { fight(); });
    } else if (!look_.texts.noServant.empty()) {
      const Node button = root_["_gFightBtn"].add(createFightPiece("createFightButton"));
      gUI::onClick(button["_btnFight"], [text = look_.texts.noServant] { gUI::toast(text); });
    }
    gFunc::setTap(card, [this] { openServants(); });
  }

  void openServants() {
    gMusic::playEffect("button");
    closeServants_ = showServantList(
        {.parent = root_, .model = options_.model, .look = &look_, .onPick = [this](int servantID) {
           refreshServant(ServantTurn{servantID, ServantState::free});
         }});
  }

  // The fight.
  void fight() {
    gMusic::playEffect("start");
    hold();
    if (!model_.mayAct()) return timeOver();
    const int servantID = *servant_;
    model_.reqFight(servantID,
                    root_.whileAlive([this, servantID](FightReply reply) { fought(servantID, reply); }));
  }

  void fought(int servantID, FightReply reply) {
    if (isKilled_) return;  // a poll that was on its way found the enemy dead
    if (reply == FightReply::refused) return runOn();
    if (reply == FightReply::ended) return leave();
    if (reply == FightReply::welfareChanged) {
      gUI::showTextOption({.texts = {"领地福利已变更"},
                           .okListener = root_.whileAlive([this, servantID] {
                             refreshServant(ServantTurn{servantID, ServantState::free});
                             runOn();
                           }),
                           .showType = ShowType::okOnly});
      return;
    }
    root_["_gFightBtn"].removeChildren();
    const Prefab card = card_;
    card["_gPlate"].hide();
    card["_txtPick"].hide();
    const Fight& fight = model_.fight();
    if (fight.isDead() && !fight.isMyKill) {
      refreshBottom();  // the ranking of the reply, with the killer's blow
      return showKilled();
    }
    isAnimating_ = true;
    gUI::createFightAnimation({.group = root_,
                               .myObj = card["_gBody"],
                               .enemyObj = root_["_gEnemy"],
                               .hurtValue = fight.fightDamage,
                               .onHurt = [this] { hit(); },
                               .onEnded = [this] { showResult(); }});
  }

  void showResult() {
    showFightResult({.parent = root_,
                     .fight = &model_.fight(),
                     .enemyName = enemy_.name,
                     .look = &look_,
                     .isKill = shownHP_ <= 0,
                     .onClose = [this] { resultClosed(); }});
  }

  void resultClosed() {
    isAnimating_ = false;
    refreshBottom();
    if (isKilled_) return;
    if (model_.fight().isDead()) {
      refreshBottom();
      return showKilled();
    }
    refreshServant(firstServant());
    runOn();
  }

  void showKilled() {
    if (isKilled_) return;
    isKilled_ = isPollStopped_ = true;
    timer_.cancel();
    model_.stopListening();
    for (const char* tag : {"_gServant", "_gFightBtn", "_gEnemy", "_gBlood", "_gTaunt"})
      root_[tag].removeChildren();
    root_["_gShop"].hide();
    if (closeServants_) closeServants_();
    showKillBoard(root_["_gKill"], model_.fight(), look_.texts);
  }

  void refreshBottom() {
    showDamageRanking(root_["_gBottom"], model_.fight(), stringUtil::format(look_.texts.rankRow, enemy_.name),
                      look_.texts.noDamage);
  }

  // The shop and the way out.
  void refreshShop() { root_.fill("_txtCharm", model_.charmPercent()); }

  void openShop() {
    if (!model_.mayAct()) return timeOver();
    model_.openShop(root_, root_.whileAlive([this] {
      refreshShop();
      if (isKilled_) return;
      if (model_.fight().isDead()) return showKilled();
      refreshServant(firstServant());
    }));
  }

  void timeOver() {
    gUI::showTextOption(
        {.texts = {look_.texts.timeOver},
         .okListener =
             [group = options_.group, done = options_.onComplete, over = options_.onTimeOver] {
               if (over) return over();
               done();
               group.removeSelf();
             },
         .showType = ShowType::okOnly});
  }

  void leave() {
    isPollStopped_ = true;
    timer_.cancel();
    model_.stopListening();
    model_.reqLeave(root_.whileAlive([this] {
      const Callback done = options_.onComplete;
      root_.parent().removeSelf();
      done();
    }));
  }

  const Prefab root_;
  const FightPanelOptions options_;
  FightModel& model_;
  const FightLook& look_;
  EnemyLook enemy_;
  Prefab blood_, card_;
  PollPace pace_;
  Task timer_;
  bool isHeld_ = false, isPollStopped_ = false, isKilled_ = false, isAnimating_ = false,
       isPollForced_ = false;
  int64_t shownHP_ = 0;
  std::optional<int> servant_;
  Callback closeServants_;
};

}  // namespace

Node showFightPanel(const FightPanelOptions& options) {
  const Node panel = newGroup(options.group);
  const Prefab root = panel.add(createFightPiece("createPanel", {{"background", options.look.background}}));
  root.own<Panel>(root, options);
  return panel;
}

}  // namespace boss
