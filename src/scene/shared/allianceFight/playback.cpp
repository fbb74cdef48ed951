/*
 * Plays an alliance battle on its own screen, either duel by duel or skipped to the outcome.
 * `intoFightView` opens the popup and lets the screen own a `Playback`, whose `open` builds the
 * scene; the caller then starts the battle with `doPlay`. From there `PairWalk` drives: it has a
 * side panel scroll, the panel calls back to load the slots, the slots report to the log, and the
 * walk's hooks end the battle and write the closing line. A replay throws the battle layer away,
 * builds it again with skip mode off and calls `doPlay` once more.
 */
#include "scene/shared/allianceFight/playback.hpp"

#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "scene/shared/allianceFight/battleLog.hpp"
#include "scene/shared/allianceFight/pairWalk.hpp"
#include "scene/shared/allianceFight/resultBox.hpp"
#include "scene/shared/allianceFight/sidePanel.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/logging.hpp"

namespace allianceFight {
namespace {

using allianceFight::Outcome;

const PrefabModule fabs{"shared.allianceFight.playbackFabs"};
constexpr Millis slideTime = 400ms;

class Playback final : public FightView {
 public:
  Playback(Popup popup, Prefab screen, War war, Node group, bool isSkip)
      : popup_(popup), screen_(screen), war_(std::move(war)), group_(group), isSkip_(isSkip) {}

  void open() {
    const Labels& look = war_.labels();
    screen_.image("_imgTitle").setPicture(look.title);
    screen_["_imgTitle"].moveBy(0, -look.titleRaise);
    popup_.closeWith(screen_["_btnClose"]);
    // An almost clear mask that stays hidden at first: `replay` raises it to the front, and
    // `walkOver` takes it down once the replayed battle has ended.
    blocker_ = cui::newMaskLayer(screen_, 0.01);
    blocker_.setY(fabs.number("blockerY")).hide();
    // Everything below reads the battle through the model, so a war without one stops here with
    // just the title and the close button in place. `doPlay` makes the same check, since the
    // caller can still call it.
    if (!war_.model) {
      logging::error("allianceFight", "a playback opened without the war's model");
      return;
    }
    // A battle that is not fought has nothing to log.
    if (!isSkip_ && isPlayableBattle()) fightNotice();
    showFightAnimation(isSkip_);
  }

  // The kind is stored before the early returns because `replay` passes it on again. An unplayable
  // battle stops here too: `open` has already put its line-ups and result on the screen, and no
  // walk was built for it.
  void doPlay(int kind) override {
    myType_ = kind;
    if (!isPlayable_ || !war_.model) return;
    if (!war_.model->bothIsNormalFight(kind)) {
      layer_.add(bothList(war_));
      return;
    }
    if (!isSkip_) gMusic::playEffect("start");
    // A stream that the model failed to resolve still ends on the result box.
    if (battle().tFightStream.empty()) return endBattle();
    walk_->start();
  }

  Node node() const override { return screen_; }

 private:
  // Needs a model; `open` and `doPlay` check for one before they get here.
  const allianceFight::Battle& battle() const { return war_.model->battle(); }

  void fightNotice() {
    const Node logLayer = screen_["_gLog"];
    logLayer.removeChildren();
    const allianceFight::Battle& fight = battle();
    const auto [left, right] = war_.model->getVsAllianceFightValue();
    log_ = &logLayer.own<BattleLog>(logLayer, LogSides{fight.tFightList[0].name, fight.tFightList[1].name,
                                                       left, right, war_.labels().txt});
  }

  // A battle is fought only when the opponent is no bye, neither side is eliminated and both sides
  // reach the minimum. With `minJoinPerNum` at 3, line-ups of 3 and 5 play, while 3 against 2 goes
  // straight to the result.
  bool isPlayableBattle() const {
    const allianceFight::Battle& fight = battle();
    const auto fielded = [&](int side) {
      return static_cast<int>(fight.tFightList[static_cast<size_t>(side)].members.size()) >=
             fight.minJoinPerNum;
    };
    const Outcome outcome = war_.model->myIsWin();
    return !fight.tFightList[1].isBye() && fielded(0) && fielded(1) &&
           outcome != Outcome::opponentEliminated && outcome != Outcome::ownEliminated;
  }

  // Builds the battle layer from nothing, for the first showing and for each replay. Clearing
  // `isEnded_` matters for the replay: with the flag still set, `endBattle` would return at once
  // and no second result box would come.
  void showFightAnimation(bool skip) {
    isSkip_ = skip;
    isEnded_ = false;
    // The panels, slots and walk of the last showing belong to this layer, so the pointers to them
    // are stale from here until they are set again below.
    if (layer_) layer_.removeSelf();
    layer_ = screen_["_gAnim"].add(newGroup());
    layer_.add(fabs.create("createAnimBack"));
    isPlayable_ = isPlayableBattle();
    // The result follows at once and without `isFought`, so the box gets no buttons and this
    // battle cannot be replayed.
    if (!isPlayable_) {
      layer_.add(bothList(war_));
      showResult(war_.model->myIsWin());
      return;
    }
    const allianceFight::Battle& fight = battle();
    left_ = &layer_.own<SidePanel>(layer_, fight.tFightList[0], true);
    right_ = &layer_.own<SidePanel>(layer_, fight.tFightList[1], false);
    Slot& one = layer_.own<Slot>(war_, 1, skip, screen_, layer_);
    Slot& two = layer_.own<Slot>(war_, 2, skip, screen_, layer_);
    one.enemyPosition = &two;
    two.enemyPosition = &one;
    slots_ = {&one, &two};
    vs_ = layer_.add(fabs.create("createVs"));
    animations::breathingScale(vs_, {.showScale = 1, .hideScale = 0.9});
    for (const Node hidden : {left_->node(), right_->node(), vs_}) hidden.setVisible(!skip);
    // Skip mode and the log are looked up at each report, not when the slots are built, so a
    // skipped battle writes nothing.
    const auto listen = [this](Slot& slot, Report phase) {
      if (!isSkip_ && log_) log_->addReport(slot, phase);
    };
    one.eventListener = listen;
    two.eventListener = listen;
    // The walk keeps references to both slots, which the same layer owns, and its own copy of the
    // stream. The panel gets `load` as its listener and calls it at once in skip mode, otherwise a
    // moment later; without that call the slots are never filled and the walk stands still.
    walk_ = &layer_.own<PairWalk>(
        one, two, fight.tFightStream,
        PairWalk::Hooks{.scroll =
                            [this](int side, int64_t userID, Callback load) {
                              panel(side).scrollToUserID(
                                  {.rollID = userID, .isSkip = isSkip_, .listener = load});
                            },
                        .onBattleEnd = [this] { endBattle(); },
                        .onWalkOver = [this] { walkOver(); }});
  }

  SidePanel& panel(int side) { return side == 1 ? *left_ : *right_; }

  void walkOver() {
    if (battle().tFightStream.empty()) return;
    const allianceFight::FightPair& closing = battle().tFightStream.back();
    if (closing.left) left_->scrollToUserID({.rollID = closing.left->userID, .isSkip = true});
    if (closing.right) right_->scrollToUserID({.rollID = closing.right->userID, .isSkip = true});
    if (isSkip_ || !log_) return;
    log_->writeClosing(battle().isLeftWin);
    blocker_.hide();
  }

  // `PairWalk` reports the end once for each empty record of a pair, so a pair with both records
  // empty calls this twice. The flag lets the first call through and keeps a second result box
  // away.
  void endBattle() {
    if (isEnded_) return;
    isEnded_ = true;
    const Outcome won = battle().isLeftWin ? Outcome::won : Outcome::lost;
    // In skip mode there is nothing on show to fade, so the box comes at once. Otherwise it waits
    // 1000 ms, the same time that the panels, the slots and the versus sign take to fade out.
    if (isSkip_) return showResult(won, true);
    const Node layer = layer_;
    for (const Node fading : {vs_, left_->node(), right_->node(), slots_[0]->group, slots_[1]->group}) {
      fading.to({.time = 1000ms, .alpha = 0});
    }
    layer.after(1000ms, [this, won] { showResult(won, true); });
  }

  // The box starts at the `resultDropFrom` height and slides to 0. Only a fought battle gets the
  // two buttons, and only then is `result_` set, which `replay` needs.
  void showResult(Outcome outcome, bool isFought = false) {
    const Node box = buildResultBox(layer_, war_, outcome);
    box.setY(fabs.number("resultDropFrom")).to({.time = slideTime, .y = 0});
    if (!isFought) return;
    result_ = box;
    const auto button = [&](const char* caption, double x, Callback action) {
      gUI::createCommonButton({.text = caption, .parent = box["_gButtons"], .btnNewType = 2})
          .onRelease(std::move(action))
          .at(x, _MH + fabs.number("resultButtonsDrop"));
    };
    const double gap = fabs.number("resultButtonsGap");
    button("战斗回放", _MW - gap, [this] { replay(); });
    button("伤害排行", _MW + gap, [this] {
      gMusic::playEffect("button");
      showHurtRank(war_.model, group_);
    });
  }

  // Swaps the scenes behind an opaque cover. The cover takes 500 ms to close, the rebuild happens
  // under it, and after a wait of 500 ms and a fade of 500 ms the battle starts, about 1500 ms
  // after the tap. Starting earlier would hide the first duel.
  void replay() {
    gMusic::playEffect("button");
    blocker_.show().toFront();
    const Node cover = cui::newMaskLayer(war_.parent(), 1);
    holdFlag(cover, PlayerFlag::isPlay, false);
    // The cover hangs on the war's parent, not on this screen, so it can outlive the screen.
    // `whileAlive` ties both steps to the screen because they use `this`, and the `onRemove` below
    // clears a cover left over when the screen closes halfway.
    cover.setAlpha(0).to(
        {.time = 500ms, .alpha = 1, .onComplete = screen_.whileAlive([this, cover] {
           result_.removeSelf();
           fightNotice();
           showFightAnimation(false);
           cover.to(
               {.time = 500ms, .delay = 500ms, .alpha = 0, .onComplete = screen_.whileAlive([this, cover] {
                  cover.removeSelf();
                  doPlay(myType_);
                })});
         })});
    screen_.onRemove([cover] { cover.removeSelf(); });
  }

  Popup popup_;
  Prefab screen_;
  const War war_;
  Node group_, layer_, vs_, result_, blocker_;
  bool isSkip_ = false, isPlayable_ = false, isEnded_ = false;
  int myType_ = 0;
  // None of these pointers owns its object. The log belongs to the `_gLog` node, the panels, slots
  // and walk to `layer_`; after a rebuild they must be set again before use.
  BattleLog* log_ = nullptr;
  SidePanel *left_ = nullptr, *right_ = nullptr;
  std::array<Slot*, 2> slots_{};
  PairWalk* walk_ = nullptr;
};

}  // namespace

FightView& intoFightView(const FightViewOptions& options) {
  gMusic::rePlayBGM("raidFight");
  // `onClose` holds a copy of the music's name, since `options` may be gone by the time the popup
  // closes.
  const Popup popup =
      gUI::openPopup({.parent = options.group,
                      .maskAlpha = 0.7,
                      .backIndex = 6,
                      .motion = PopupOptions::Motion::none,
                      .isCentred = false,
                      .onClose = [music = options.war.labels().music] { gMusic::rePlayBGM(music); }});
  const Prefab screen = popup.add(fabs.create("createScreen"));
  Playback& playback = screen.own<Playback>(popup, screen, options.war,
                                            options.group ? options.group : stage(), options.isSkip);
  // This only sets the scene up. A playable battle waits for the caller's `doPlay`, even in skip
  // mode, while an unplayable one shows its result here.
  playback.open();
  return playback;
}

}  // namespace allianceFight
