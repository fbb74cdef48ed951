// The coalition city war: the map of every coalition's cities, the strips above it and the fights from it.
#include "cUI/cui.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "model/userModel.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/active/unionClash/screens/cityMap.hpp"
#include "scene/active/unionClash/screens/details.hpp"
#include "scene/active/unionClash/screens/dispatchBox.hpp"
#include "scene/active/unionClash/screens/entryNotices.hpp"
#include "scene/active/unionClash/screens/fightResult.hpp"
#include "scene/active/unionClash/screens/mainStrips.hpp"
#include "scene/active/unionClash/screens/noticeStrip.hpp"
#include "scene/shared/chat/embed.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/duel/fightEnd.hpp"
#include "scene/shared/yamen/duel/preFight.hpp"
#include "scene/shared/yamen/visits/reportDialog.hpp"
#include "scene/shared/yamen/visits/visitStart.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace unionClash {

// The module is asked for on each call, so a caller holds no copy between rebuilds.
PrefabModule mainFabs() { return gFabsMgr("active.unionClashView.mainFabs"); }
PrefabModule mapFabs() { return gFabsMgr("active.unionClashView.mapFabs"); }

namespace {

constexpr int preFightIndex = 15, reportIndex = 23;

// Lives through several builds of its content. A rebuild removes the children of the view and runs
// createMainView again, so whatever must outlast it sits in the members here or in the Stage. The
// shared yamen screens reach back into it through the listeners that create puts on the stage.
class UnionClashView : public ModelScene<UnionClashViewModel> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("raid");
    // With the mapping broken, only this dialog is shown and its button leads home. Returning here
    // leaves stage_ null, so nothing below that uses the stage may run before this check.
    if (model_->isReqMapping()) {
      gUI::showTextOption({.texts = {mappingBrokenText},
                           .okListener = [] { gFunc::gotoScene(sceneName::home); },
                           .showType = ShowType::okOnly,
                           .parent = view()});
      return;
    }
    // The rebuilds go on using this pointer after removeChildren, so the stage belongs to the view
    // itself and not to one of its children.
    stage_ = &view().own<Stage>();
    stage_->view = view();
    stage_->visitEnds = {.protectEndListener = whileOpen([this] { reloadMainView({}); }),
                         .createFightEndListener = whileOpen([this](bool isOver) { fightEnded(isOver); })};
    // The coalition chat must not show another activity's cross-server lines.
    chat::resetKuafu();
    // Filled before createMainView, which hands the stage on to the pieces that read the court.
    stage_->court = {.model = model_,
                     .gPar = view(),
                     .preFightView = whileOpen([this] { preFightView(true); }),
                     .activeType = yamen::Variant::cityWar};
    // The model gets createScene as its way back before createMainView sends the first requests.
    model_->gotoMainView(whileOpen([this] { createScene(); }));
    createMainView();
    // The first build scrolls the map to the own coalition, as the flag starts out true. Cleared
    // here, it lets the rebuilds of reloadMainView leave the scroll alone; createScene raises it
    // again for its own build.
    stage_->isMapOnOwn = false;
    offerCarriedAward();
    startCityRefresh();
  }

  // --- Building and rebuilding.

  void createMainView() {
    userModel::data().rankingID = 0;
    // The phase chooses the background, the layer for pages and the content between them, so all
    // three have to follow from the same reading.
    const Phase phase = model_->activeState().phase;
    // In the war the map covers the screen: a background beneath it would be decoded and sent up for nothing.
    if (phase < Phase::beforeBattle) view().add(mainFabs().create("createBackground"));
    // Answers wrapped in main_.whileAlive belong to this build. One that arrives after a rebuild
    // must not draw into nodes that are gone.
    main_ = view().add(mainFabs().create("createMainView"));
    // Before the war the own coalition's page lies under the top bar and the rank button, which stay usable;
    // in the war a page opens over the map and under the strips.
    stage_->pageLayer = main_[phase < Phase::beforeBattle ? "_gContent" : "_gPage"];
    // Emptied first, because a build without a map sets no new one and the old callback would
    // point into a removed map.
    pointAtOwn_ = {};
    if (phase < Phase::beforeBattle) {
      model_->reqChiefInfo(main_.whileAlive([this] { createCityPage(stage_, model_, 0, true); }));
    } else {
      // The map is built at once, without a request, so pointAtOwn_ is ready when runEntrySequence
      // needs it further down.
      const CityMapView map = createCityMap(stage_, model_);
      main_["_gContent"].add(map.root);
      pointAtOwn_ = map.pointAtOwn;
    }
    RuleTexts rules;
    for (const auto& row : model_->getCurRule()) rules.push_back({.label = row.title, .text = row.text});
    main_["_gRule"].add(gUI::createRuleBtn(19, rules));
    leaveWith(main_["_btnClose"], [] { gUI::homeORmap(); });
    gUI::onClick(main_["_btnRank"], [this] {
      model_->reqRank(main_.whileAlive([this] { createDetailsView(stage_, model_, {}); }));
    });
    runEntrySequence();
    buildStrips();
  }

  // Runs on each build, since the bindings, the countdown and the notice listener hang on nodes
  // that a rebuild throws away. The bindings and runCountdown share one CountdownLine, which lives
  // as long as either holds it.
  void buildStrips() {
    const auto countdown = std::make_shared<CountdownLine>();
    bindToModel(*model_, main_, stripBindings(model_, model_->activeState().phase, countdown));
    stage_->stripDrop = placeStrips(main_);
    runCountdown(main_, model_, countdown);
    createKillTicker(main_["_gTicker"], model_);
    addChat();
    installActionButton(main_["_gButton"], stage_, model_);
    const Node notices = main_["_gNotice"];
    // The listener answers later changes of the visits only, so the bar is also drawn once right
    // after it.
    model_->onChange(notices, Topic::visits, [this, notices] { showNoticeBar(notices, stage_, model_); });
    showNoticeBar(notices, stage_, model_);
  }

  // On the first build the details come first, and the callback they are given moves on to the own
  // city and the notices. Later builds start the notices directly. The flag is set before the
  // request goes out, so a rebuild during the wait does not ask for the details a second time.
  void runEntrySequence() {
    if (hasShownDetails_) return runNoticeChain(stage_, model_);
    hasShownDetails_ = true;
    model_->reqRank(main_.whileAlive([this] {
      createDetailsView(stage_, model_, main_.whileAlive([this] {
        if (pointAtOwn_) pointAtOwn_();
        runNoticeChain(stage_, model_);
      }));
    }));
  }

  // The area type is taken from the coalition's imperial city, not from the player's own. Without
  // a placed city the chat gets the name "0" and the type 0, and the names looked up before go
  // unused.
  void addChat() const {
    const CityPlace own = model_->clash.myCity;
    const yamen::CityName name = model_->getCityName(static_cast<int>(own.unionID), own.cityID);
    const yamen::CityName imperial = model_->getCityName(static_cast<int>(own.unionID), imperialCity);
    chat::unionChat({.g = main_["_gChat"],
                     .cType = 2,
                     .areaID = model_->clash.areaID,
                     .unionID = own.unionID,
                     .unionName = own.isPlaced() ? name.coalition + "·" + name.city : "0",
                     .rankType = activeType(),
                     .activityType = 9,
                     .mainUnionAreaType = own.isPlaced() ? imperial.areaType : 0});
  }

  // After a refusal: a new entry, and the map on the own coalition again.
  void createScene() {
    // The old screen stands until the answer is there, and only then is it cleared. The flag is
    // raised just around the build, so later rebuilds do not scroll again.
    model_->reqReenter(whileOpen([this] {
      view().removeChildren();
      stage_->isMapOnOwn = true;
      createMainView();
      stage_->isMapOnOwn = false;
    }));
  }

  // Runs the step at once, before the request. Unlike createScene it leaves isMapOnOwn false, so
  // the map is not sent back to the own coalition.
  void reloadMainView(const Callback& step) {
    if (step) step();
    model_->reqReenter(whileOpen([this] {
      setFlag(PlayerFlag::isPlay, true);
      view().removeChildren();
      createMainView();
    }));
  }

  // Offers an award earned earlier but not yet taken. If the number of wins needed is 3, a
  // lastCombo of 3 opens it while haveReceive is false, and a lastCombo of 2 does not. A combo of
  // 0 never counts, and from settling on nothing is offered.
  void offerCarriedAward() const {
    const yamen::YamenData& data = model_->data;
    if (model_->activeState().phase >= Phase::settling) return;
    if (data.lastCombo != 0 && data.lastCombo == model_->getCurNeedWinNum(data.lastCombo) &&
        !data.haveReceive)
      yamen::winAward(stage_->court, data.lastCombo);
  }

  // Without a positive period, or before beforeBattle, no task is started.
  void startCityRefresh() {
    const int64_t period = model_->clash.proveConfig.refreshSeconds;
    if (period <= 0 || model_->activeState().phase < Phase::beforeBattle) return;
    auto last = std::make_shared<int64_t>(timelib::getCurTime());
    // The callback has to cancel its own task, which exists only once every has returned. Both
    // sides therefore share this slot.
    auto task = std::make_shared<Task>();
    *task = view().every(std::chrono::seconds(period), [this, period, last, task] {
      if (model_->activeState().phase >= Phase::settling) return task->cancel();
      const int64_t now = timelib::getCurTime();
      // A tick counts only when the clock has moved a full period since the last request. With a
      // period of 30 and a last request at 100, a tick at 129 is skipped and leaves the mark
      // alone, so the tick at 159 asks again.
      if (now - *last < period) return;
      *last = now;
      model_->reqRefreshCity();
    });
  }

  // --- Around a duel.

  void preFightView(bool showAttrPanel) {
    // Also runs between the rounds of a fight, from fightEnded, so the former group is removed
    // before a new one is made and no two lie over each other.
    gMusic::rePlayBGM("yamenFight");
    preFight_.removeSelf();
    preFight_ = view().add(newGroup());
    cui::newMaskLayer(preFight_, 1);
    // The result's closing callback is not wrapped in whileOpen, so it holds the model by shared
    // pointer and does not touch this.
    const Model model = model_;
    yamen::preFightView(
        {.court = stage_->court,
         .parent = preFight_,
         .showAttrPanel = showAttrPanel,
         .onCompleteBack = whileOpen([this] {
           preFight_.removeSelf();
           gMusic::rePlayBGM("raid");
           model_->tellVisitOver();
         }),
         .protectEndListener = whileOpen([this] { reloadMainView({}); }),
         .createFightEndView =
             [model](const yamen::Court& court, Callback onClose, const yamen::FightEndParams& options) {
               return showFightResult(
                   court,
                   [model, onClose] {
                     if (onClose) onClose();
                     model->tellVisitOver();
                   },
                   options);
             },
         .createFightEndListener = whileOpen([this](bool isOver, bool) { fightEnded(isOver); }),
         .oneKeySwitch = userModel::data().isUnionOnekey.isOn() ? 1 : 0,
         .onResultClosed = whileOpen([this] {
           preFight_.removeSelf();
           setFlag(PlayerFlag::isPlay, true);
           model_->tellVisitOver();
         }),
         .curSceneLv = preFightIndex});
  }

  // Between rounds it returns to the pre-fight view, with the attribute panel as isYaMenShow says.
  // Once the fight is over it clears that view, brings back the music of the map and opens the
  // report on the servant of roleOne. The play flag is set in both cases.
  void fightEnded(bool isOver) {
    setFlag(PlayerFlag::isPlay, true);
    if (!isOver) return preFightView(model_->data.isYaMenShow);
    preFight_.removeSelf();
    gMusic::rePlayBGM("raid");
    const Model model = model_;
    yamen::createSelect(stage_->court, {.index = model_->data.fightInfo.fightData.roleOne.servantID,
                                        .isFightEnd = true,
                                        .btnListener2 = whileOpen([model] { model->tellHitPoints(); }),
                                        .txtType = yamen::ReportAsk::sendServant,
                                        .imgBgType = yamen::ReportHall::lastStand,
                                        .curSceneLv2 = reportIndex});
  }

  // Null until create gets past the mapping check.
  Stage* stage_ = nullptr;
  Prefab main_;
  // Holds the mask and the pre-fight view together, so one removeSelf clears both.
  Node preFight_;
  Callback pointAtOwn_;           // none before the war, which has no map
  bool hasShownDetails_ = false;  // the details open by themselves on the first build only
};

const RegisteredScreen<UnionClashView, UnionClashViewModel> registration{"active.unionClashView"};
// It opens on its details, whose awards glow.
const OpeningPictures opening{
    "active.unionClashView",
    {.builders = {"active.unionClashView.mainFabs:createMainView",
                  "active.unionClashView.mapFabs:createCloudLayer",
                  "active.unionClashView.mapFabs:createCityMap",
                  "common.activeDetailViewFabs:createDetailView_2",
                  "common.activeDetailViewFabs:createAwardItem_2"},
     .files = {"assets/sheet/effect/box_light.png", "assets/sheet/effect/unionclash/cityProtect.png",
               "assets/image/scene2/unionclash/bg/2.jpg", "assets/image/scene2/unionclash/bg/3.jpg",
               "assets/image/scene2/unionclash/city/build1/1.png",
               "assets/image/scene2/unionclash/city/build1/2.png",
               "assets/image/scene2/unionclash/city/build1/3.png", "assets/image/box/box20.png",
               "assets/newImage/common/box/4.png"}}};

}  // namespace
}  // namespace unionClash
