// The cross-server yamen battle: players of several servers visit each other's yamens.
#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "model/userModel.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewBook.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewHint.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewNotices.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewResults.hpp"
#include "scene/shared/chat/embed.hpp"
#include "scene/shared/contest/contestConfig.hpp"
#include "scene/shared/contest/contestModel.hpp"
#include "scene/shared/contest/details.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/duel/fightEnd.hpp"
#include "scene/shared/yamen/duel/preFight.hpp"
#include "scene/shared/yamen/visits/reportDialog.hpp"
#include "scene/shared/yamen/visits/servantFigure.hpp"
#include "scene/shared/yamen/visits/speechBox.hpp"
#include "scene/shared/yamen/visits/visitsDialog.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace newAreaYamen {
namespace {

using yamen::VisitState;
using Phase = ActivityTime::Phase;

// Scene levels handed on to the jump handling, the servant selection and the pre-fight screen.
constexpr int mainIndex = 5, reportIndex = 11, preFightIndex = 12;

struct Look {
  int activeType, background;
  const char* title;
  int chatRoom;
};

constexpr Look looks[] = {{crossServer, 248, "title203", 409},
                          {twoServer, 248, "title8", 233},
                          {summitYamen, 248, "title223", 505},
                          {alliance, 376, "title443", 443}};

const Look& lookOf(int activeType) {
  for (const Look& look : looks) {
    if (look.activeType == activeType) return look;
  }
  // Types without a row, such as 221, take the cross-server look and with it chat room 409.
  return looks[0];
}

PrefabModule fabs() { return gFabsMgr("active.newAreaYamenView.newAreaYamenViewFabs"); }

bool isParticipant() { return userModel::data().isPlayer == contest::participant; }

// Swaps between the main view and the pre-fight screen. Returning from a duel reloads the data
// first and then builds a new main view, so nothing in the old one needs to be kept up to date.
// Callbacks given to model requests and shared yamen dialogs are wrapped in `whileOpen`; new ones
// should be too.
class NewAreaYamenView : public ModelScene<NewAreaYamenViewModel> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("yamen");
    // Filled before the main view is built, since the speech box and the notices take the court
    // from here.
    court_ = {.model = model_, .gPar = view(), .preFightView = whileOpen([this] { preFightView({}); })};
    createMultiMainView();
    // After a refused action; the pre-fight screen that sent it gives way too.
    model_->gotoMainView(whileOpen([this] {
      withFreshData([this] {
        preFight_.removeSelf();
        main_.removeSelf();
        createMultiMainView();
      });
    }));
    offerCarriedAward();
  }

  int activeType() const { return model_->area.activeType; }
  // Only while the contest is scheduled.
  const ActivityTime& time() const { return *standing_.time; }

  void withFreshData(Callback then) { model_->reqRefreshData(whileOpen(then)); }

  // Needs a running combo that has just reached its required number of wins, and an award not yet
  // received: a last combo of 5 counts only if the model also answers 5 for it.
  void offerCarriedAward() const {
    const yamen::YamenData& data = model_->data;
    if (data.lastCombo != 0 && data.lastCombo == model_->getCurNeedWinNum(data.lastCombo) &&
        !data.haveReceive)
      yamen::winAward(court_, data.lastCombo);
  }

  // --- The main view.

  void createMultiMainView() {
    userModel::data().rankingID = 0;
    // The state is taken once for the whole life of this main view. Later rebuilds of the player's
    // part use it again, while a tap on the portrait asks the model afresh.
    buildState_ = isParticipant() ? model_->getState() : VisitState::noServant;
    if (buildState_ == VisitState::ready || buildState_ == VisitState::running) gMusic::playEffect("weiwu");
    // `standing_` is filled before the phase check and the rebuilds, which read it. `hasEnded`
    // starts false so that the first check can notice an end that has already come.
    standing_.time = model_->getRankActiveConfig();
    standing_.hasPositionAwards = contest::hasPositionAwards(activeType());
    standing_.hasEnded = false;
    const Look& look = lookOf(activeType());
    main_ = view().add(fabs().create("createMainView", {{"bg", look.background}, {"title", look.title}}));
    gUI::sceneJump(main_, mainIndex, [this] {
      gMusic::playEffect("button");
      leaveScene();
    });
    gUI::onClick(main_["_btnBack"], [this] { leaveScene(); });
    gUI::onClick(main_["_btnDetails"], [this] { openDetails({}); });
    // The line belongs to the view built before the settlement, and stays as that view showed it.
    main_.bind({{"showsOut", [this] { return showsEliminationLine(); }},
                {"outNumber", [this] { return model_->area.outNumber; }}});
    // Makes the first `settlePhase` below draw the hint and the player's part even in the middle
    // of play, when nothing has ended.
    isRebuildDue_ = true;
    model_->onChange(main_, Topic::settled, [this] { drawSettledData(); });
    bool isClaimingOver = false;
    if (standing_.time) {
      isClaimingOver = settlePhase(timelib::getCurTime()).isClaimingOver;
      time().onPhaseChange(main_, [this](Phase) { checkPhase(timelib::getCurTime()); }, checkedEdges);
    } else {
      // Without a schedule there is no phase to check and no hint to show, so only the player's
      // part is built.
      rebuildPlayerPart();
    }
    if (model_->area.isShowDetails) {
      openDetails([this] { closeFirstDetails(); });
      model_->detailsShown();
    }
    // Over the first details, which would hide its button.
    if (isClaimingOver) tellClaimsOver();
  }

  void leaveScene() const {
    if (model_->isNewSummit()) return gFunc::gotoScene("active.summitView", {.values = {{"goList", true}}});
    gFunc::gotoScene("active.multiNewListRankView");
  }

  // Without contest data nothing opens, and `onClose` is dropped without being called.
  void openDetails(Callback onClose) {
    if (!model_->contest) return;
    main_.add(contest::createActiveDetails({.model = model_->contest,
                                            .smallType = activeType(),
                                            .isPlayer = userModel::data().isPlayer,
                                            .areaRank = model_->getAreaRank(),
                                            .onClose = std::move(onClose),
                                            .outNumber = model_->area.outNumber,
                                            .allianceID = model_->area.allianceID}));
  }

  // The two-sided contests reveal their score once the first details have been read.
  void closeFirstDetails() {
    // The animation needs a results group and contest data, but the score is marked as revealed
    // even where it could not be played.
    if (model_->area.isFirstEnterYaMen && isPairContest(*model_, standing_)) {
      if (results_ && model_->contest)
        results_.add(resultAnimation(model_->contest, *model_, standing_, true));
      model_->scoreRevealed();
    }
    setFlag(PlayerFlag::isPlay, true);
  }

  // Needs both an elimination number and a clock still short of the settlement; without a schedule
  // the line stays hidden.
  bool showsEliminationLine() const {
    const bool isBefore = standing_.time && timelib::getCurTime() < time().settledAt();
    return model_->area.outNumber != contest::noOutNumber && isBefore;
  }

  // At each of the checked edges.
  void checkPhase(int64_t now) {
    if (settlePhase(now).isClaimingOver) tellClaimsOver();
  }

  // At the build too, which tells the end of claiming itself.
  ContestEnd settlePhase(int64_t now) {
    const ContestEnd end = contestEndAt(time(), now);
    if (end.isPlayOver) {
      // Tested before `hasEnded` is set, so the end of play asks for one redraw in each main view
      // and later checks do not repeat it.
      if (!standing_.hasEnded) isRebuildDue_ = true;
      standing_.hasEnded = true;
      model_->endPlay();
      if (end.isRefreshDue) awaitSettledData();
    }
    // Taking and clearing the request in one step gives one rebuild per request. It comes after
    // the end is recorded, so the rebuilt parts see `hasEnded` as it now stands.
    if (std::exchange(isRebuildDue_, false)) rebuild();
    return end;
  }

  void tellClaimsOver() const {
    gUI::showTextOption({.texts = {"领奖时间已结束"},
                         .okListener = [] { gFunc::gotoScene(sceneName::home); },
                         .showType = ShowType::okOnly,
                         .parent = main_});
  }

  // What the settlement brought is drawn on the check's beat, a second on, so that the tickers and
  // count-downs of the part it rebuilds keep their step; the claims' end stops the wait.
  void awaitSettledData() {
    // The answer arrives through the `settled` topic and not through a callback here. If the wait
    // starts at second 1001 and the answer comes between 1003 and 1004, it is drawn at the 1004
    // beat.
    model_->reqSettledData();
    settledWait_ = main_.every(1s, [this] {
      if (std::exchange(isRebuildDue_, false))
        rebuild();
      else if (time().phase() != Phase::over)
        return;
      // Reached after a rebuild, or once the claims are over with no answer; the other beats
      // return earlier.
      settledWait_.cancel();
    });
  }

  // At once where this view was built while they were asked for, and so has no wait.
  void drawSettledData() {
    // With no wait running, no beat would ever pick up the flag, so the data is drawn directly.
    if (!settledWait_.isActive()) return rebuild();
    isRebuildDue_ = true;
  }

  // The hint goes first: for a player who is out, the player's part draws it again in its
  // eliminated form, and the opposite order would overwrite that.
  void rebuild() {
    rebuildHint(false);
    rebuildPlayerPart();
  }

  // --- The hint over the yamen of a player who cannot fight there.

  void rebuildHint(bool isEliminated) {
    // The box is emptied before the tests, so a call that finds nothing to show also takes away
    // the old hint.
    const Node box = main_["_gHint"];
    box.removeChildren();
    // Three cases ask for a hint: a spectator, an eliminated player, and a contest that is over. A
    // participant of the new summit gets none all the same.
    const bool shows = !isParticipant() || isEliminated || model_->data.isActiveOver;
    if (!standing_.time || !shows || (model_->isNewSummit() && isParticipant())) return;
    const Prefab hint = box.add(fabs().create("createHint"));
    const HintPhase phase =
        hintPhase(activeType(), time(), timelib::getCurTime(), isEliminated, standing_.hasPositionAwards);
    // The lines are fixed until the next rebuild, while the countdown below works out its phase
    // again each second.
    const std::vector<std::string> lines =
        model_->getNoEntryHint(phase.code, standing_.hasPositionAwards, winnerName());
    // The model may return a single line, in which case the second reads as empty text.
    const auto line = [lines](size_t i) { return i < lines.size() ? lines[i] : ""; };
    hint.bind({{"firstLine", [line] { return line(0); }},
               {"secondLine", [line] { return line(1); }},
               {"countdown", [this, isEliminated] {
                  return hintPhase(activeType(), time(), timelib::getCurTime(), isEliminated,
                                   standing_.hasPositionAwards)
                      .countdown;
                }}});
    gFunc::everySecond(hint, [hint](int64_t) { hint.update(); });
  }

  // The head of the rank list comes first, then the contest's own winner, then empty text if
  // neither is there.
  std::string winnerName() const {
    const auto& ranks = model_->area.rankList;
    if (!ranks.empty()) return ranks.front().name;
    return model_->contest ? contest::getWinName(*model_->contest) : "";
  }

  // --- The player's part: servant, speech box, visits, ranks, chat and notices.

  void rebuildPlayerPart() {
    const Node part = main_["_gPlayer"];
    part.removeChildren();
    const yamen::YamenData& data = model_->data;
    if (isParticipant()) {
      if (model_->area.isOut) rebuildHint(true);
      // The portrait needs both a servant state at build time and a valid servant ID.
      const bool hasServant = buildState_ != VisitState::noServant && data.myServantID > 0;
      if (!model_->area.isOut && hasServant && !data.isActiveOver) addPortrait(part);
      // The speech box does not depend on a servant, only on the player still being in and play
      // going on. The visits below stay for every participant, even after elimination.
      if (!model_->area.isOut && !data.isActiveOver) {
        const yamen::SpeechBox speech = yamen::createChatBox(court_);
        part.insert(speech);
        speech.setY(fabs().number("speechY"));
      }
      addVisits(part);
    }
    // Each rebuild makes a new group, and the score animation is later added to whichever one is
    // current.
    results_ = part.add(newGroup());
    addStandings(results_, view(), model_->contest, *model_, standing_);
    // The activity type is the same for all contests; the room from the look is what keeps their
    // chats apart.
    part.add(chat::chat({.g = view(),
                         .activityType = contest::crossServerType,
                         .activeType = lookOf(activeType()).chatRoom,
                         .areaID = model_->area.areaID}))
        .setAnchor(0.5, 0.5)
        .at(fabs().point("chatAt"));
    part.insert(createNoticePanel(court_, *model_, ends(), whileOpen([this] { rebuildPlayerPart(); })));
  }

  void addPortrait(Node part) {
    yamen::addServantFigure(part, model_, buildState_,
                            {.at = fabs().point("portraitAt"),
                             .scale = fabs().number("portraitScale"),
                             .onTap = [this] { visitFromPortrait(); }});
  }

  // Acts on the model's state at the tap, which may differ from the one the portrait was built
  // with.
  void visitFromPortrait() {
    gMusic::playEffect("button");
    const yamen::YamenData& data = model_->data;
    const auto toPreFight = whileOpen([this] { preFightView({}); });
    switch (model_->getState()) {
      case VisitState::ready:
        // Goes in steps: ask for a rival, show the selection, report ready, then open the
        // pre-fight screen. Each step starts only from the answer or the tap before it.
        return model_->reqRival(whileOpen([this, toPreFight] {
          const yamen::YamenData& rival = model_->data;
          yamen::createSelect(court_, {.index = rival.myServantID,
                                       .enemyAreaType = rival.enemyAreaType,
                                       .btnListener1 = whileOpen([this, toPreFight] {
                                         // The rival and the servant are read when the button is
                                         // pressed, not when the selection was opened.
                                         model_->reqReady({.fightType = yamen::FightType::arrest,
                                                           .enemyUserID = model_->data.enemyUserID,
                                                           .servantID = model_->data.myServantID},
                                                          toPreFight);
                                       }),
                                       .curSceneLv2 = reportIndex});
        }));
      // A duel already under way is entered again without choosing or reporting ready.
      case VisitState::running: return model_->reqEnterPreFight(toPreFight);
      case VisitState::extraOnly:
        // An extra arrest names no rival, so the user ID is sent as 0.
        return model_->reqReady(
            {.fightType = yamen::FightType::extraArrest, .enemyUserID = 0, .servantID = data.myServantID},
            toPreFight);
      default: return;
    }
  }

  void addVisits(Node part) {
    const Prefab visits = part.add(fabs().create("createVisits"));
    visits.bind({{"hasUnread", [this] { return model_->data.noReadVisitNum != 0; }},
                 {"unread", [this] { return model_->data.noReadVisitNum; }}});
    // Only the visit list reads the visits; other answers leave the badge as it stood.
    model_->onChange(visits, Topic::visits, [visits] { visits.update(); });
    animations::upDownAction(visits["_gBadge"], {.distance = 5, .time = 1000ms});
    gUI::onClick(visits["_btnVisit"], [this] {
      // The dialog opens only after the visits have arrived. Each opening gets a new book over the
      // same model.
      model_->reqVisit(
          whileOpen([this] { yamen::openVisits(court_, std::make_shared<SceneVisitBook>(model_), ends()); }));
    });
  }

  // --- Around a duel.

  yamen::VisitEnds ends() {
    // The visits dialog and the notice panel both take these two ways back, so a duel started from
    // either ends like any other.
    return {.protectEndListener = whileOpen([this] { protectLost(); }),
            .createFightEndListener = whileOpen([this](bool isOver) { fightEnded(isOver); })};
  }

  // Also serves to replace itself between the fights of a duel: the old screen goes before the new
  // group is made, and the main view is removed as well.
  void preFightView(std::optional<bool> showAttrPanel) {
    gMusic::rePlayBGM("yamenFight");
    preFight_.removeSelf();
    preFight_ = view().add(newGroup());
    main_.removeSelf();
    // Added first, so that it lies beneath everything the pre-fight screen puts into the same
    // group.
    cui::newMaskLayer(preFight_, 1);
    yamen::preFightView(
        {.court = court_,
         .parent = preFight_,
         .showAttrPanel = showAttrPanel,
         .onCompleteBack = whileOpen([this] { backFromPreFight(false); }),
         .protectEndListener = whileOpen([this] { protectLost(); }),
         .createFightEndListener = whileOpen([this](bool isOver, bool) { fightEnded(isOver); }),
         .oneKeySwitch = model_->isOpenKey() ? 1 : 0,
         .onResultClosed = whileOpen([this] { backFromPreFight(true); }),
         .curSceneLv = preFightIndex});
  }

  // The pre-fight screen stays up until the fresh data is there, so no empty scene shows while
  // waiting.
  void backFromPreFight(bool afterOneKey) {
    withFreshData([this, afterOneKey] {
      preFight_.removeSelf();
      createMultiMainView();
      if (afterOneKey) setFlag(PlayerFlag::isPlay, true);
      gMusic::rePlayBGM("yamen");
    });
  }

  void fightEnded(bool isOver) {
    // A duel that goes on returns to the pre-fight screen and keeps the attribute panel as the
    // model has it.
    if (!isOver) {
      setFlag(PlayerFlag::isPlay, true);
      return preFightView(model_->data.isYaMenShow);
    }
    gMusic::rePlayBGM("yamen");
    withFreshData([this] {
      preFight_.removeSelf();
      createMultiMainView();
      setFlag(PlayerFlag::isPlay, true);
      // Comes after the new main view, so that the selection with the fight's result lies over it.
      yamen::createSelect(court_, {.index = model_->data.fightInfo.fightData.roleOne.servantID,
                                   .isFightEnd = true,
                                   .enemyAreaType = model_->data.enemyAreaType,
                                   .curSceneLv2 = reportIndex});
    });
  }

  void protectLost() {
    // Clears everything in the scene at once, dialogs included, so nothing old can be tapped while
    // the data is on its way.
    view().removeChildren();
    withFreshData([this] {
      setFlag(PlayerFlag::isPlay, true);
      createMultiMainView();
    });
  }

  yamen::Court court_;
  Prefab main_;
  // `preFight_` holds the pre-fight screen, and `results_` the standings of the latest player's
  // part.
  Node preFight_, results_;
  Standing standing_;
  // Set by whatever needs a redraw and cleared by the phase check or the settlement's beat,
  // whichever comes first.
  bool isRebuildDue_ = true;
  VisitState buildState_ = VisitState::noServant;
  // Active only between the refresh request and its drawing, or the end of the claims;
  // `drawSettledData` tells the two situations apart by it.
  Task settledWait_;
};

const RegisteredScreen<NewAreaYamenView, NewAreaYamenViewModel> registration{"active.newAreaYamenView"};

}  // namespace
}  // namespace newAreaYamen
