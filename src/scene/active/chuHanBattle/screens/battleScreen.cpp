/*
 * Runs the fighting part of the siege over the main screen. createWar builds the battle screen
 * from what the model last loaded, a tap on the servant leads through the model's requests to
 * preFightView, and the end of a duel returns through backToBattle, which requests a new entry
 * before it calls createWar again. While it is up, the screen borrows the main screen's close
 * action, chat position, report and notice slots, and close gives them back.
 */
#include "scene/active/chuHanBattle/screens/battleScreen.hpp"

#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/navigation/bound.hpp"
#include "scene/active/chuHanBattle/screens/battleNotices.hpp"
#include "scene/active/chuHanBattle/screens/defendRecords.hpp"
#include "scene/active/chuHanBattle/screens/rankPopup.hpp"
#include "scene/active/chuHanBattle/screens/victoryPopup.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/duel/fightEnd.hpp"
#include "scene/shared/yamen/duel/preFight.hpp"
#include "scene/shared/yamen/visits/reportDialog.hpp"
#include "scene/shared/yamen/visits/servantFigure.hpp"
#include "scene/shared/yamen/visits/speechBox.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace chuHanBattle {
namespace {

using yamen::VisitState;

constexpr int reportIndex = 11, preFightIndex = 12;

PrefabModule fabs() { return gFabsMgr("active.chuHanBattleView.MainViewFabs"); }
// The frame that the battle screen lies in, and its chat's places.
PrefabModule frameFabs() { return gFabsMgr("active.chuHanBattleView.OtherViewFabs"); }

}  // namespace

// The court is built from host_ and model_, since the parameters have been moved from by then.
// Both members must therefore stay declared before court_.
BattleScreen::BattleScreen(BattleHost host, Model model)
    : host_(std::move(host)),
      model_(std::move(model)),
      court_{.model = model_,
             .gPar = host_.view,
             .preFightView = host_.view.whileAlive([this] { preFightView({}); }),
             .activeType = yamen::Variant::siege} {}

Node BattleScreen::createWar() {
  // Popups hang from the scene's view and not from battle_, so removing the old battle screen
  // would leave them behind; they need a removal of their own. On the first call both nodes are
  // still empty.
  popupLayer_.removeSelf();
  popupLayer_ = host_.view.add(newGroup());
  battle_.removeSelf();
  battle_ = host_.gView.add(newGroup());
  cui::newMaskLayer(battle_);
  root_ = battle_.add(fabs().create("createMainView"));

  createRankPanel(root_["_gTopRank"], model_, [this](RankTab tab) {
    showGeneralRank(popupLayer_, court_, model_, tab, host_.view.whileAlive([this] { preFightView({}); }));
  });

  animations::upDownAction(root_["_gNum"], {.distance = 5, .time = 1000ms});
  bindToModel(*model_, root_,
              {{"unread", [this] { return model_->data.noReadVisitNum; }},
               {"hasUnread", [this] { return model_->data.noReadVisitNum != 0; }}});
  root_.button("_btnVisit").onRelease([this] {
    gMusic::playEffect("button");
    // The records are read from the model when the popup opens, so it has to wait for the reply.
    // The update before it runs the unread bindings again with the new count.
    model_->reqCamp(battle_.whileAlive([this] {
      root_.update();
      showDefendRecords(popupLayer_, model_);
    }));
  });
  refreshMapNotice();

  // This is a snapshot: refreshWarMid draws the servant in this state for as long as this build
  // stands, even when the middle is redrawn later. A player who has not joined gets noServant
  // without getState being asked. It must be set before the first refreshWarMid.
  buildState_ = model_->siege.iJoinState != JoinState::none ? model_->getState() : VisitState::noServant;
  if (buildState_ == VisitState::ready || buildState_ == VisitState::running) gMusic::playEffect("weiwu");
  middle_ = root_["_gServant"].add(newGroup());
  refreshWarMid();
  // Tied to battle_, so a rebuild does not leave the former screen's listener redrawing beside the
  // new one.
  model_->onChange(battle_, Topic::state, [this] { refreshWarMid(); });

  host_.setCloseListener(battle_.whileAlive([this] { close(); }));
  host_.gChatView.setY(frameFabs().number("battleChatY"));
  host_.gReport.hide();

  const yamen::YamenData& data = model_->data;
  // The award opens with the screen only while it is still owed: there is a streak, its length is
  // exactly the one getCurNeedWinNum names, and it has not been received.
  if (data.lastCombo != 0 && data.lastCombo == model_->getCurNeedWinNum(data.lastCombo) && !data.haveReceive)
    yamen::winAward(court_, data.lastCombo);
  return battle_;
}

void BattleScreen::refreshMapNotice() {
  if (!battle_) return;
  host_.gNotice.removeChildren();
  root_.update();
  // The panel gets this same method as its empty-list callback, so a list that runs empty is
  // replaced by a newly made panel, and the unread count is refreshed with it.
  host_.gNotice.insert(
      createNoticePanel(court_, *model_, battle_.whileAlive([this] { refreshMapNotice(); })));
}

void BattleScreen::refreshWarMid() {
  if (!middle_) return;
  middle_.removeChildren();
  const SiegeData& siege = model_->siege;
  // With a winning camp known, the middle stays empty and the victory popup takes its place,
  // unless isPopSuccess is set. When the contest is over but campID is still 0, the code runs on
  // and draws nothing, because both the servant and the speech box require a contest that is not
  // over.
  if (siege.isActiveOver && siege.tWinFieldData.campID > 0) {
    if (!siege.isPopSuccess) showVictory();
    return;
  }
  if (siege.iJoinState == JoinState::none || siege.tCurActiveConfig.phase() < Phase::running) return;
  if (buildState_ != VisitState::noServant && model_->data.myServantID > 0 && !siege.isActiveOver)
    addServant(middle_);
  if (!siege.isActiveOver) {
    const yamen::SpeechBox speech = yamen::createChatBox(court_, yamen::BoxType::camp);
    middle_.insert(speech);
    // The camp's box is drawn to one side of its origin; it stands over the servant's head.
    const PrefabModule layout = fabs();
    speech.at(layout.point("speechAt"));
    // The box has to be placed first, since its bounds are measured in the parent. If its centre
    // then lies at x 260 and speechCentreX is 320, it moves 60 to the right; its height stays as
    // speechAt set it.
    speech.moveBy(layout.number("speechCentreX") - speech.boundsInParent().centre().x, 0);
  }
}

void BattleScreen::addServant(Node middle) {
  yamen::addServantFigure(middle, model_, buildState_,
                          {.at = fabs().point("servantAt"),
                           .scale = fabs().number("servantScale"),
                           .onTap = [this] { visitFromServant(); }});
}

void BattleScreen::visitFromServant() {
  gMusic::playEffect("button");
  const auto toPreFight = battle_.whileAlive([this] { preFightView({}); });
  const yamen::YamenData& data = model_->data;
  // The state is asked for again at the tap instead of using buildState_, which may be older than
  // the model. States without a case here, noServant among them, ignore the tap.
  switch (model_->getState()) {
    case VisitState::ready:
      // A ready servant takes two requests: reqRival loads the opponent for the selection dialog,
      // and only the dialog's button sends reqReady and goes on to the pre-fight screen.
      return model_->reqRival(battle_.whileAlive([this, toPreFight] {
        const yamen::YamenData& rival = model_->data;
        yamen::createSelect(court_, {.index = rival.myServantID,
                                     .enemyAreaType = rival.enemyAreaType,
                                     .btnListener1 = battle_.whileAlive([this, toPreFight] {
                                       // The opponent is read from the model when the button is
                                       // pressed, not copied when the dialog opened.
                                       model_->reqReady({.fightType = yamen::FightType::arrest,
                                                         .enemyUserID = model_->data.enemyUserID,
                                                         .servantID = model_->data.myServantID,
                                                         .enemyAreaType = model_->data.enemyAreaType},
                                                        toPreFight);
                                     }),
                                     .txtWidth = fabs().number("reportWidth"),
                                     .curSceneLv2 = reportIndex});
      }));
    case VisitState::running: return model_->reqEnterPreFight(toPreFight);
    case VisitState::extraOnly:
      // No rival is loaded and no dialog shown in this state; the request goes out at once with an
      // enemy user of 0.
      return model_->reqReady({.fightType = yamen::FightType::extraArrest,
                               .enemyUserID = 0,
                               .servantID = data.myServantID,
                               .enemyAreaType = data.enemyAreaType},
                              toPreFight);
    default: return;
  }
}

void BattleScreen::close() {
  gMusic::playEffect("button");
  model_->noteBattleLeft();
  // From here on everything createWar changed on the main screen is put back: the notices, the
  // chat's height, the report and the close action. A new change made there needs its counterpart
  // here and in the main screen's own return.
  battle_.removeSelf();
  host_.gNotice.removeChildren();
  host_.gChatView.setY(frameFabs().number("chatY"));
  host_.gReport.show();
  // The list of generals may have changed during the fighting, so it is requested again, except
  // once claiming is over.
  if (!model_->isClaimingOver()) model_->reqState(Topic::generals);
  host_.restoreLeave();
}

void BattleScreen::clear() {
  battle_.removeSelf();
  preFight_.removeSelf();
  // The layer itself is kept and only emptied. Notices, chat, report and close action are left to
  // the caller, unlike in close.
  popupLayer_.removeChildren();
}

void BattleScreen::preFightView(std::optional<bool> showAttrPanel) {
  // At most one pre-fight screen exists: calling this again, as fightEnded does between duels,
  // replaces the former one.
  preFight_.removeSelf();
  preFight_ = host_.view.add(newGroup());
  cui::newMaskLayer(preFight_, 1);
  // The callbacks below are tied to the scene's view and not to preFight_, because they remove
  // preFight_ themselves and still have work to do afterwards.
  const Node view = host_.view;
  yamen::preFightView({.court = court_,
                       .parent = preFight_,
                       .reportParent = popupLayer_,
                       .showAttrPanel = showAttrPanel,
                       .onCompleteBack = view.whileAlive([this] {
                         preFight_.removeSelf();
                         gMusic::rePlayBGM("yamen");
                         backToBattle();
                       }),
                       .createFightEndListener =
                           view.whileAlive([this](bool isOver, bool timeUp) { fightEnded(isOver, timeUp); }),
                       .oneKeySwitch = model_->siege.isOpenChuHanOneKey ? 1 : 0,
                       .onResultClosed = view.whileAlive([this] { backToBattle(); }),
                       .curSceneLv = preFightIndex});
}

// A fresh battle entry, then the battle screen made anew.
void BattleScreen::backToBattle(Callback then) {
  // The old screens stay up until the reply arrives. The continuation runs after createWar, so
  // that what it opens belongs to the new screen and not to the one just removed.
  model_->reqEnterActive(host_.view.whileAlive([this, then] {
    battle_.removeSelf();
    preFight_.removeSelf();
    createWar();
    then();
  }));
}

void BattleScreen::fightEnded(bool isOver, bool timeUp) {
  // Neither over nor out of time means that the visit goes on: the pre-fight screen is made again
  // for the next duel, and isYaMenShow decides about the buff list.
  if (!isOver && !timeUp) {
    preFight_.removeSelf();
    return preFightView(model_->data.isYaMenShow);
  }
  gMusic::rePlayBGM("yamen");
  backToBattle([this, isOver] {
    // A visit that ended only by running out of time goes back to the battle screen without a
    // report.
    if (!isOver) return;
    // Over the battle screen just made.
    yamen::createSelect(court_, {.index = model_->data.fightInfo.fightData.roleOne.servantID,
                                 .isFightEnd = true,
                                 .enemyAreaType = model_->data.enemyAreaType,
                                 .txtWidth = fabs().number("reportWidth"),
                                 .curSceneLv2 = reportIndex});
  });
}

void BattleScreen::showVictory() { showVictoryPopup(host_.view, *model_); }

BattleScreen& createBattleScreen(BattleHost host, Model model) {
  // The view is copied out first because host is moved from in the call below. The view owns the
  // screen, so the returned reference is good for as long as the view lives.
  const Node view = host.view;
  return view.own<BattleScreen>(std::move(host), std::move(model));
}

}  // namespace chuHanBattle
