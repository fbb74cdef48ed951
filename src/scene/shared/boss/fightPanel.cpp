/*
 * Runs the panel on which servants fight a shared enemy: the model holds the fight's state, the
 * stage draws it, and the panel decides what happens when. Polls and pushes redraw the ranking and
 * the HP. A fight pauses the poll timer, asks the model, plays the animation, shows the result and
 * then lets the timer run on. A kill can be learnt from a poll, a push or a fight's reply, and
 * each of these ends in showKill, which takes effect once and stops the updates.
 */
#include "scene/shared/boss/fightPanel.hpp"

#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/fightAnimation.hpp"
#include "scene/shared/boss/fightParts.hpp"
#include "scene/shared/boss/fightStage.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace boss {
namespace {

class Panel {
 public:
  Panel(std::unique_ptr<FightStage> stage, const FightPanelOptions& options)
      : stage_(std::move(stage)),
        root_(stage_->root()),
        options_(options),
        model_(*options_.model),
        look_(options_.look) {
    const Fight& fight = model_.fight();
    enemy_ = enemyLook(look_, fight.enemyID);
    stage_->showTitle(enemy_);
    // An enemy already dead gets no timer, no listener and no servant; the buttons below are bound
    // in every case.
    if (fight.isDead() && look_.deadShowsBoardOnly) {
      showKilledBare();
    } else if (fight.isDead()) {
      refreshBottom();
      if (options_.layout && options_.layout->keepsDeadEnemy) {
        stage_->buildEnemy(enemy_);
        refreshBlood();
      }
      showKilled();
    } else {
      refreshBottom();
      stage_->buildEnemy(enemy_);
      if (!look_.theme.empty()) theme_ = gMusic::playEffect(look_.theme);
      refreshBlood();
      // Comes after refreshBlood, because the pace is worked out from shownHP_, which is 0 until
      // then.
      schedule();
      refreshServant(firstServant());
      refreshShop();
      model_.listen(root_, [this] { pushed(); });
      model_.onReconnect(root_, [this] { reconnected(); });
    }
    gUI::onClick(stage_->shopButton(), [this] { openShop(); });
    gUI::onClick(stage_->closeButton(), [this] { leave(); });
    gUI::sceneJump(root_, look_.panelIndex, [this] { leave(); });
  }

 private:
  // The poll.
  void schedule() {
    timer_.cancel();
    if (!model_.polls() && !isPollForced_) return;
    const Fight& fight = model_.fight();
    timer_ = root_.after(pace_.next(shownHP_, model_.pollSeconds(fight.hpPercent())), [this] { poll(); });
    // A poll already on its way when a fight began still lands here; its new timer waits for runOn
    // like the old one.
    if (isHeld_) timer_.pause();
  }

  // A poll that finds the enemy dead tells it at once, over the servant list or the shop.
  void poll() {
    model_.reqPoll(root_.whileAlive([this] {
      // The panel may have been left since the request. The next poll is scheduled only from this
      // answer, so polling lasts as long as the model calls back.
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
    // Never reset, so schedule() keeps polling even for a model whose polls() is false.
    isPollForced_ = true;
    poll();
    model_.listen(root_, [this] { pushed(); });
  }

  // Another player's blow; a kill waits for the player's own fight, the servant list or the shop.
  void pushed() {
    if (isKilled_) return;
    refreshBottom();
    hit();
    // A kill held back here is picked up by resultClosed, overlayClosed or the shop's closing,
    // which each check isDead again.
    if (model_.fight().isDead() && !isAnimating_ && !isOverlayOpen_) showKilled();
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
  std::string hpText(int64_t hpLeft) const {
    const int64_t full = model_.fight().hpFull;
    return enemy_.hpText ? enemy_.hpText(hpLeft, full) : hpUnitsText(hpLeft);
  }

  double percentOf(int64_t hp) const {
    const int64_t full = model_.fight().hpFull;
    // 250 of 1000 gives 25; HP below zero gives 0, HP above full gives 100, and an unknown full HP
    // of 0 avoids the division.
    return full > 0 ? std::clamp(double(hp) / double(full) * 100, 0.0, 100.0) : 0;
  }

  void refreshBlood() {
    shownHP_ = model_.fight().hpLeft;
    stage_->showHP(percentOf(shownHP_), hpText(shownHP_), false);
  }

  void hit() {
    // Floored at 0, so a blow that leaves -30 is shown as 0; showResult later reads this value to
    // tell a kill.
    shownHP_ = std::max<int64_t>(model_.fight().hpLeft, 0);
    stage_->showHP(percentOf(shownHP_), hpText(shownHP_), true);
  }

  // The servant.
  std::optional<ServantTurn> firstServant() const {
    const std::vector<ServantTurn> order = model_.servantOrder();
    if (order.empty()) return {};
    return order.front();
  }

  void refreshServant(std::optional<ServantTurn> turn) {
    // A servant that is not free counts as none: servant_ is emptied and the power shown is 0.
    servant_ = turn && turn->state == ServantState::free ? std::optional(turn->servantID) : std::nullopt;
    Callback onNone;
    if (!look_.texts.noServant.empty()) onNone = [text = look_.texts.noServant] { gUI::toast(text); };
    stage_->showServant({.servantID = servant_,
                         .power = servant_ ? model_.shownPower(*servant_) : 0,
                         .onFight = [this] { fight(); },
                         .onNone = onNone,
                         .onPick = [this] { openServants(); }});
  }

  void openServants() {
    gMusic::playEffect("button");
    isOverlayOpen_ = true;
    closeServants_ = showServantList({.parent = root_,
                                      .model = options_.model,
                                      .look = &look_,
                                      .onPick =
                                          [this](int servantID) {
                                            // Runs first because it may show a waiting kill, after
                                            // which no servant is to be put up.
                                            overlayClosed();
                                            if (!isKilled_)
                                              refreshServant(ServantTurn{servantID, ServantState::free});
                                          },
                                      .onClose = [this] { overlayClosed(); }});
  }

  // A kill that a push told while the servant list or the shop was open is shown now.
  void overlayClosed() {
    isOverlayOpen_ = false;
    closeServants_ = {};
    if (model_.fight().isDead()) showKilled();
  }

  // The fight.
  void fight() {
    gMusic::playEffect("start");
    hold();
    if (!model_.mayAct()) return timeOver();
    // Needs a chosen servant, since servant_ must not be read while empty.
    const int servantID = *servant_;
    model_.reqFight(servantID,
                    root_.whileAlive([this, servantID](FightReply reply) { fought(servantID, reply); }));
  }

  void fought(int servantID, FightReply reply) {
    if (isKilled_) return;  // a poll that was on its way found the enemy dead
    if (reply == FightReply::refused) return runOn();
    if (reply == FightReply::ended) return leave();
    // The timer stays paused until the player confirms; then the same servant is shown with its
    // power read anew, and no fight is sent by itself.
    if (reply == FightReply::welfareChanged) {
      gUI::showTextOption({.texts = {"领地福利已变更"},
                           .okListener = root_.whileAlive([this, servantID] {
                             refreshServant(ServantTurn{servantID, ServantState::free});
                             runOn();
                           }),
                           .showType = ShowType::okOnly});
      return;
    }
    const Fight& fight = model_.fight();
    // Someone else struck the last blow, so there is no animation or result, only the kill.
    if (fight.isDead() && !fight.isMyKill) {
      refreshBottom();  // the ranking of the reply, with the killer's blow
      return showKilled();
    }
    stage_->hideControls();
    isAnimating_ = true;
    // The HP drops at the moment of the hurt, not when the reply comes, and the result waits for
    // the end of the animation.
    gUI::createFightAnimation({.group = root_,
                               .myObj = stage_->attacker(),
                               .enemyObj = stage_->target(),
                               .hurtValue = fight.fightDamage,
                               .onHurt = [this] { animated([this] { hit(); }); },
                               .onEnded = [this] { animated([this] { showResult(); }); }});
  }

  // A poll that was on its way may have told the kill meanwhile: the figures have gone, and the kill stands.
  void animated(const Callback& step) {
    if (!isKilled_) return step();
    isAnimating_ = false;
  }

  void showResult() {
    if (shownHP_ <= 0) stopTheme();
    refreshBottom();
    showFightResult({.parent = root_,
                     .fight = &model_.fight(),
                     .enemyName = enemy_.name,
                     .look = &look_,
                     .isKill = shownHP_ <= 0,
                     .onClose = [this] { resultClosed(); },
                     .layout = options_.layout ? &*options_.layout : nullptr});
  }

  void resultClosed() {
    isAnimating_ = false;
    refreshBottom();
    // The kill is already on show, so neither the next servant nor the timer may come back.
    if (isKilled_) return;
    if (model_.fight().isDead())
      return look_.ownKillLeaves && model_.fight().isMyKill ? leave() : showKilled();
    refreshServant(firstServant());
    runOn();
  }

  void showKilled() { showKill(model_.fight(), look_.texts); }

  // Nothing was fought on this panel, so nothing is told but who killed it.
  void showKilledBare() {
    // Works on copies, so the model's fight and the event's texts keep their award and wording.
    Fight fight = model_.fight();
    fight.killAward.reset();
    FightTexts texts = look_.texts;
    texts.killedByOther.clear();
    showKill(fight, texts);
  }

  void showKill(const Fight& fight, const FightTexts& texts) {
    if (isKilled_) return;
    // Set before the servant list is closed: should that call overlayClosed, its showKilled
    // returns at the check above.
    isKilled_ = isPollStopped_ = true;
    isOverlayOpen_ = false;
    stopTheme();
    timer_.cancel();
    model_.stopListening();
    if (closeServants_) closeServants_();
    stage_->showKill(fight, texts, [this] { leave(); });
  }

  void refreshBottom() { stage_->showRanking(model_.fight(), enemy_.name, look_.texts); }

  // The shop and the way out.
  void refreshShop() { stage_->showCharm(model_.charmPercent()); }

  void openShop() {
    if (look_.isShopInHoursOnly && !model_.mayAct()) return timeOver();
    isOverlayOpen_ = true;
    model_.openShop(root_, root_.whileAlive([this] {
      isOverlayOpen_ = false;
      refreshShop();
      if (isKilled_) return;
      if (model_.fight().isDead()) return showKilled();
      // Picks the servant anew, since purchases may have changed the power or who is free.
      refreshServant(firstServant());
    }));
  }

  // The view goes with `group`, so it quits the fight's channel first.
  void timeOver() {
    const Callback quit = root_.whileAlive([this] {
      isPollStopped_ = true;
      timer_.cancel();
      model_.stopListening();
    });
    gUI::showTextOption(
        {.texts = {look_.texts.timeOver},
         .okListener =
             [quit, group = options_.group, done = options_.onComplete, over = options_.onTimeOver] {
               // The listener holds copies instead of the panel, so it can still finish if the
               // panel has gone; `quit` then does nothing.
               quit();
               if (over) return over();
               done();
               group.removeSelf();
             },
         .showType = ShowType::okOnly});
  }

  void stopTheme() {
    // The exchange leaves 0, which stands for no channel, so a second call stops nothing.
    if (theme_ != 0) gMusic::stopChannel(std::exchange(theme_, 0));
  }

  void leave() {
    stopTheme();
    isPollStopped_ = true;
    timer_.cancel();
    model_.stopListening();
    model_.reqLeave(root_.whileAlive([this] {
      // Copied out before the removal, which destroys this panel and options_ with it.
      const Callback done = options_.onComplete;
      root_.parent().removeSelf();
      done();
    }));
  }

  // The order of these members matters: root_ is read from stage_, and model_ and look_ refer into
  // options_, so each must be declared after its source.
  const std::unique_ptr<FightStage> stage_;
  const Prefab root_;
  const FightPanelOptions options_;
  FightModel& model_;
  const FightLook& look_;
  EnemyLook enemy_;
  PollPace pace_;
  Task timer_;
  // isPollStopped_ and isKilled_ are final once set; isHeld_, isAnimating_ and isOverlayOpen_ come
  // and go with a fight or an overlay.
  bool isHeld_ = false, isPollStopped_ = false, isKilled_ = false, isAnimating_ = false,
       isPollForced_ = false, isOverlayOpen_ = false;
  int64_t shownHP_ = 0;
  int theme_ = 0;  // the channel of the theme
  std::optional<int> servant_;
  Callback closeServants_;
};

}  // namespace

Node showFightPanel(const FightPanelOptions& options) {
  const Node panel = newGroup(options.group);
  std::unique_ptr<FightStage> stage =
      options.layout ? createLayoutStage(panel, *options.layout, options.look.isCharmless)
                     : createPanelStage(panel, options.look);
  // Taken before the stage is moved into the Panel, which the root then owns, so the two go
  // together.
  const Prefab root = stage->root();
  root.own<Panel>(std::move(stage), options);
  return panel;
}

}  // namespace boss
