// The academy: four buildings on one picture, the students' lessons, random events and the rank strip.
#include "cUI/cui.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "platform/display/image.hpp"
#include "scene/active/yingtianAc/rules/store.hpp"
#include "scene/active/yingtianAc/screens/buildings.hpp"
#include "scene/active/yingtianAc/screens/closing.hpp"
#include "scene/active/yingtianAc/screens/details.hpp"
#include "scene/active/yingtianAc/screens/eventDialog.hpp"
#include "scene/active/yingtianAc/screens/lessons.hpp"
#include "scene/active/yingtianAc/screens/mainRank.hpp"
#include "scene/active/yingtianAc/screens/missionPanel.hpp"
#include "scene/active/yingtianAc/screens/tour.hpp"
#include "tools/animations.hpp"
#include "tools/cloudDrift.hpp"
#include "tools/gMusic.hpp"
#include "util/rng.hpp"

namespace yingtianAc {
namespace {

constexpr int spotCount = YingtianAcViewModel::eventPlaces;

PrefabModule fabs() { return gFabsMgr("active.yingtianAcView.academyMainFabs"); }

// Three things drive this screen: the model's changes through `bindToModel` and `Topic::info`, the
// one-second `catchUp`, and `showPhase` at each phase change. While the opening story plays,
// `isPaused_` makes the last two return at once, and the story's callback runs `showPhase` itself
// when it is through.
class YingtianAcView : public ModelScene<YingtianAcViewModel> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("college");
    holdFlag(view(), PlayerFlag::isPlay, false);
    onBackKey([this] { close(); });
    createMainView();
  }

  // It reads `root_`, so it belongs in code that runs after `createMainView` has set that.
  Academy academy() { return {view(), model_, root_}; }

  void createMainView() {
    const Node group = newGroup(view());
    cui::newMaskLayer(group, fabs().number("viewShade"));
    root_ = group.add(createPiece("academyMain", "createMainView")).as<Prefab>();
    scene_ = root_["_gScene"].add(createPiece("academyMain", "createMainScene")).as<Prefab>();
    decorate();
    model_->onChange(root_, Topic::info, [this] { markEvent(); });
    model_->reqMission({});
    gUI::onClick(root_["_btnMission"], [this] { showMissionPanel(academy(), [this] { redraw(); }); });
    root_["_gTop"]
        .add(gUI::createRuleBtn(static_cast<int>(fabs().number("ruleButtonArt")), model_->tCurRule))
        .at(fabs().point("ruleButtonAt"));
    // `markEvent` below indexes `spots_`, so the markers have to be in place before it runs.
    placeSpots();
    wireBuildings();
    bindToModel(*model_, root_, bindings(), {.onWritten = [this] { placeTopUp(); }});
    markEvent();
    gUI::onClick(root_["_btnDetail"], [this] { openDetails(); });
    enter();
    // The tick and the phase run at once as well, after the entry, lest the closing story start under the
    // opening one.
    gFunc::everySecond(root_, [this](int64_t) { catchUp(); });
    showPhase();
    onPhaseChange(root_, model_->activeTimeConfig, [this] { showPhase(); });
    gUI::onClick(root_["_gTop/btnClose"], [this] { close(); });
  }

  void decorate() const {
    const Node scene = root_["_gScene"];
    const PrefabModule fabs = yingtianAc::fabs();
    for (int cloud = 1; cloud <= 2; ++cloud) {
      const Node image = scene.add(newImage(fabs.picture("cloud", {{"n", cloud}})));
      image.at(fabs.point(concat("cloudAt", cloud)));
      // The first cloud gets a drift time of 80 seconds and the second 160, so that they do not
      // move in step.
      cloudDrift::drift(image, {.time = Millis(80000 * cloud)});
    }
    for (int sweepAt = 1; sweepAt <= 2; ++sweepAt) {
      const Sprite sweep =
          gUI::createEffectSprite({.name = "battlefield/blueSweep1", .time = 1500ms, .loop = 0});
      scene.add(sweep)
          .at(fabs.point(concat("sweepAt", sweepAt)))
          .setScale(fabs.number(concat("sweepScale", sweepAt)));
      // Both sweeps loop over the same 1500 ms; a random first frame keeps them from running in
      // unison. The inner `max` keeps the range valid should the frame count be 0.
      sweep.setFrame(rng::between(1, std::max(1, sweep.frameCount())));
    }
  }

  // Markers are pushed in the order of their places, so place n is `spots_[n - 1]`, which
  // `markEvent` counts on.
  void placeSpots() {
    for (int spot = 1; spot <= spotCount; ++spot) {
      const Node holder = root_[concat("_gEvent/gbtnEvent_", spot)];
      const Prefab marker = holder.add(createPiece("academyMain", "createEventSpot")).as<Prefab>();
      // The dialog goes along as the request's callback, so the tap alone does not open it. No
      // spot number is sent: every marker makes the same request.
      gUI::onRelease(marker["_btnEvent"],
                     [this] { model_->reqEvent(whileOpen([this] { openEventDialog(academy()); })); });
      animations::upDownAction(holder);
      spots_.push_back(marker);
    }
  }

  // `refuses` is asked at each tap and not once while wiring, so a screen that stays open goes by
  // the state of the moment. It stands before all four buildings, but not before the top-up
  // button.
  void wireBuildings() {
    const auto wire = [this](int building, Callback open) {
      gUI::onClick(scene_[concat("_gBuilding/gBtn", building, "/btnBuilding")], [this, open] {
        if (!academy().refuses()) open();
      });
    };
    wire(1, [this] { openLesson(academy(), Lesson::outing); });
    wire(2, [this] { openCottage(academy()); });
    wire(3, [this] { openTeacherHouse(academy()); });
    wire(4, [this] { openLesson(academy(), Lesson::lecture); });
    gUI::onClick(root_["_btnAdd"], [this] { academy().topUp(); });
  }

  cui::Bindings bindings() {
    cui::Bindings bindings{
        {"prestige", [this] { return model_->curPrestige; }},
        {"assessment", [this] { return model_->getEvaluaName(model_->curPrestige); }},
        {"strength", [this] { return model_->curStrength; }},
        {"strengthColor", [this] { return model_->curStrength > 0 ? "6CFF00" : "DF320A"; }},
        {"hasMissionNews", [this] {
           // The dot needs the open phase and one of two reasons: a mission to collect, or a
           // stored mark that differs from this run's end time. The end time thus tells one run
           // from another.
           const bool isNew =
               model_->canGetMission() > 0 || store::mission.get() != model_->activeTimeConfig.iEnd;
           return isNew && model_->getActiveState().code == Phase::open;
         }}};
    // The loop variable is copied into each lambda, because they are called long after the loop
    // has ended.
    for (int spot = 1; spot <= spotCount; ++spot)
      bindings.emplace_back(concat("hasEventAt", spot),
                            [this, spot] { return model_->eventPlaceID == spot; });
    return bindings;
  }

  // The screen's own writings move the top-up button as the model's changes do.
  void redraw() const {
    // A false result from `update` leaves the button where it is.
    if (root_.update()) placeTopUp();
  }

  // The top-up button follows the action points' width.
  void placeTopUp() const {
    const Node strength = root_["_rtxtStrength"];
    // With the text at x 100, a width of 60 and a gap of 10, the button goes to 170. The width has
    // to be read after the text is written.
    root_["_btnAdd"].setX(strength.x() + strength.width() + fabs().number("topUpGap"));
  }

  // The event's charges regrow as the strip shows them; the marker counts them.
  void markEvent() {
    // The charges are brought up to date first, since both the redraw and the number below read
    // them.
    model_->computeTime(ChargeKind::event);
    redraw();
    const int place = model_->eventPlaceID;
    // A place outside 1 to `spotCount` has no marker. The check must come before the index: place
    // 0 would give -1, which turns into a huge `size_t`.
    if (place < 1 || place > spotCount) return;
    const Node count = spots_[static_cast<size_t>(place - 1)]["_gNum"];
    // This runs every second in some phases, so without the removal the numbers would pile up on
    // each other.
    count.removeChildren();
    // The number never falls below 1: a count of 0 is still drawn as 1 while the event has a
    // place.
    const Node number =
        count.add(gUI::createNumImg({.num = std::max<int64_t>(1, model_->curEvent.count),
                                     .imgType = static_cast<int>(fabs().number("eventCountArt")),
                                     .isNew = true}));
    // Moves the number left by half its width: 40 wide, it sits at -20.
    number.setX(-number.width() / 2);
  }

  // Once a second the info strip, within the day's hours, and the task dot catch up with what the lessons'
  // and the events' answers and the regrown charges changed.
  void catchUp() {
    if (isPaused_) return;
    const Phase code = model_->getActiveState().code;
    if (code == Phase::over) return;
    // `markEvent` redraws as well, so these three phases need no `redraw` of their own; the
    // remaining ones get the redraw without the charges.
    if (code == Phase::open || code == Phase::beforeHours || code == Phase::afterHours) return markEvent();
    redraw();
  }

  void showPhase() {
    if (isPaused_) return;
    phase_ = model_->getActiveState();
    if (phase_.code != Phase::over) return checkPhaseTip();
    // The flag is set as it is read, so later phase changes do not put up a second notice.
    if (std::exchange(isOver_, true)) return;
    gUI::showTextOption({.texts = {phase_.text},
                         .okListener = [] { gUI::homeORmap(); },
                         .showType = ShowType::okOnly,
                         .parent = view()});
  }

  // Works from `phase_`, which the caller must have refreshed. Three flags start true and are
  // spent along the way: the open phase clears `dayBegin_`, closing clears `computeEnd_` and
  // `dayEnd_`, the other phases clear `dayEnd_`. Once all are spent there is nothing left to do.
  void checkPhaseTip() {
    if (!dayBegin_ && !dayEnd_ && !computeEnd_) return;
    const Node tip = root_["_gTip"];
    if (phase_.code == Phase::open) {
      tip.removeChildren();
      dayBegin_ = false;
      return;
    }
    if (phase_.code == Phase::closing) {
      computeEnd_ = false;
      // `checkEntry` may already have covered the screen and started the closing story before it
      // calls this method; the flag keeps the story from starting twice.
      if (!showImperial_) {
        coverForEnd();
        if (model_->isShowGlod()) {
          layImperialSummary();
        } else {
          playClosing([this] { layImperialSummary(); });
        }
      }
      dayEnd_ = false;
      return;
    }
    tip.removeChildren();
    tip.add(createPiece("academyMain", "createPhaseTip", {{"tip", phase_.text}}));
    // `dayEnd_` is cleared on the next line, so repeated calls do not fill the strip again.
    if (phase_.code == Phase::settling && dayEnd_) fillRankStrip(academy());
    dayEnd_ = false;
  }

  // Setting `showImperial_` here, and not in the callers, means that neither way into the closing
  // phase can forget it.
  void coverForEnd() {
    root_["_gTip"].removeChildren();
    cui::newMaskLayer(root_["_gTip"], fabs().number("closingMask"));
    root_["gInfo"].hide();
    showImperial_ = true;
  }

  void layImperialSummary() const {
    root_["_gEnd"].removeChildren();
    root_["_gEnd"].add(createImperialList(*model_));
  }

  // The stored end time equals this run's once its opening has been shown, and then the story is
  // skipped.
  void enter() {
    const int64_t iEnd = model_->activeTimeConfig.iEnd;
    if (store::showOpen.get() == iEnd) return checkEntry();
    // Set before the story starts, since `createMainView` goes on to start the tick and call
    // `showPhase` while it plays. The callback lifts it only after `checkEntry`, then makes up for
    // the `showPhase` that was held back.
    isPaused_ = true;
    playOpening([this] {
      checkEntry();
      isPaused_ = false;
      showPhase();
    });
    store::point.set(0);
    // Written as the story starts and not in its callback, so leaving halfway does not bring it
    // back at the next entry.
    store::showOpen.set(iEnd);
    storageData::saveUserAreaStroage();
  }

  void checkEntry() {
    const int64_t iEnd = model_->activeTimeConfig.iEnd;
    // On the first entry in the closing phase the summary is laid at once, under the story, and
    // the details wait for the story's end. The mark stored below sends later entries to the other
    // branch.
    if (store::showEnd.get() != iEnd && model_->getActiveState().code == Phase::closing) {
      playClosing([this] {
        if (model_->showDetail()) openDetails();
      });
      coverForEnd();
      layImperialSummary();
      store::showEnd.set(iEnd);
    } else if (model_->showDetail()) {
      openDetails();
    }
    phase_ = model_->getActiveState();
    checkPhaseTip();
  }

  void openDetails() {
    model_->reqActiveDetails(whileOpen([this] {
      // Tells `close` that the details have arrived, for only then does it store the award flag.
      hasDetails_ = true;
      // The callback holds the model itself and not `this`, so it does not depend on the view
      // object.
      showDetails(view(), model_, [model = model_] { model->clearShowDetail(); });
      fillRankStrip(academy());
    }));
  }

  void playOpening(Callback done) {
    // The story covers the whole screen: the academy beneath waits to be drawn, and decoded, until the tour.
    root_.parent().hide();
    // The story takes the tour as a step with its own callback. The picture is shown again first,
    // because the tour lights buildings on it.
    const auto tour = [this](Callback toured) {
      root_.parent().show();
      runTour(academy(), std::move(toured));
    };
    playStory(view(), model_, Script::opening, tour, std::move(done));
  }
  void playClosing(Callback done) { playStory(view(), model_, Script::closing, {}, std::move(done)); }

  // The back key and the close button both come here, so whatever has to be stored on leaving goes
  // before the scene change.
  void close() {
    store::iStart.set(model_->activeTimeConfig.iStart);
    store::event.set(model_->curEvent);
    if (hasDetails_) model_->storeAwardFlag();
    gUI::homeORmap();
  }

  Prefab root_, scene_;
  std::vector<Prefab> spots_;
  // The state as last read; `showPhase` and `checkEntry` renew it before `checkPhaseTip` looks at
  // it.
  PhaseState phase_;
  // None of these is ever set back: the first three only go to false, and `showImperial_` only to
  // true.
  bool dayBegin_ = true, dayEnd_ = true, computeEnd_ = true, showImperial_ = false;
  bool isPaused_ = false, isOver_ = false, hasDetails_ = false;
};

const RegisteredScreen<YingtianAcView, YingtianAcViewModel> registration{"active.yingtianAcView"};

}  // namespace
}  // namespace yingtianAc
