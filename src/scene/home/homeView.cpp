#include "gamelib/guide/gGuide.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "model/userModel.hpp"
#include "scene/home/bottomBar.hpp"
#include "scene/home/homeViewModel.hpp"
#include "scene/home/mainQuest.hpp"
#include "scene/home/notice/noticeBoard.hpp"
#include "scene/shared/topBar/baseScene.hpp"

namespace {

class HomeView : public BaseScene {
  static constexpr Building buildings[] = {
      {"_gProducing", "home.producingView"},
      {.tag = "_gSteward", .scene = "home.producingView", .guideStep = gGuide::step::steward},
      {"_gWives", "home.wifeView", 5, gHint::feature::wives},
      {"_gChildren", "home.childView", 8, gHint::feature::children},
      {"_gMarriage", "home.marryView", 9, gHint::feature::matchmaker},
      {"_gInLaws", "home.qinJiaView", 28, gHint::feature::inLaws},
      {"_gLaundry", "home.laundryView", 0, gHint::feature::laundry},
      {"_gCapital", "home.battlefieldView", 27, gHint::feature::capital},
      {"_gClanHall", "home.clanHallView", 0, gHint::feature::clanHall}};

  void create(const SceneParams& params) override {
    becomeBase(gUI::Placement::home);
    root_ = view().add(gFabsMgr("home.homeView.homeViewFabs").create("createMainView"));
    openOnTap(root_, buildings);
    // An award may bring a servant, and with him a red dot.
    gUI::newHomeTop(root_["_gBars"], gUI::Placement::home, [this] { buildBottomBar(false); });
    buildBottomBar(std::exchange(userModel::sceneData().isPlayAnimTime, false));
    // The panel lies under the entries and their pop-ups, and its own pop-up over them.
    gUI::mainMission(root_,
                     {.onClaimed = gUI::refreshTopMsg, .createCongratulations = gUI::showAllQuestsDone});
    root_["_gFigure"].add(userModel::createFullBody()).setAnchor(0.5, 1);
    entries_ = gUI::createActiveButton(root_);
    greet();
    // A notice followed elsewhere comes here for a draw whose art is missing.
    if (entries_ && params.values.has("activeID")) entries_.funcTap(params["activeID"].asInt());
  }

  void buildBottomBar(bool slidesIn) const {
    root_["_gBottom"].removeChildren();
    gUI::homeBottom(root_["_gBottom"], slidesIn);
  }

  void greet() const {
    const auto open = [this] { gUI::createNotice({}, {.parent = view(), .gActiveIcon = entries_}); };
    gUI::onClick(root_["_btnNotice"].setVisible(!userModel::data().isOpenNewNotice.isOff()), open);
    // Until the quest's steps are done the lower rows could cover the steward or the quest panel in the
    // spotlight: many open events fill the grid down to the panel.
    entries_.setVisible(gGuide::isRunning() && gGuide::guideID() >= gGuide::step::doQuest);
    guide(root_, buildings, [this, open] {
      entries_.show();
      if (gUI::isNoticeDue()) open();
    });
  }

  Prefab root_;
  EntryBar entries_;
};

const RegisteredScreen<HomeView, HomeViewModel> registration{sceneName::home};
// After a login it opens under the notice board.
const OpeningPictures opening{
    sceneName::home,
    {.builders = {"home.homeView.homeViewFabs:createMainView", "home.homeView.barFabs:createTopBar",
                  "home.homeView.barFabs:createBottomBar", "home.homeView.noticeFabs:createBoard",
                  "home.homeView.noticeFabs:createTextHeader", "home.homeView.noticeFabs:createTextBack"}}};

}  // namespace
