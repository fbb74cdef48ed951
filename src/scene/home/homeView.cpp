#include "gamelib/guide/gGuide.hpp"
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
      {"_gMarriage", "home.marryView", 9, gHint::feature::matchmaker}};

  void create(const SceneParams& params) override {
    becomeBase(gUI::Placement::home);
    root_ = view().add(gFabsMgr("home.homeView.homeViewFabs").create("createMainView"));
    openOnTap(root_, buildings);
    gUI::newHomeTop(root_["_gBars"], gUI::Placement::home);
    gUI::homeBottom(root_["_gBars"], std::exchange(userModel::sceneData().isPlayAnimTime, false));
    gUI::mainMission(root_["_gQuest"],
                     {.onClaimed = gUI::refreshTopMsg, .createCongratulations = gUI::showAllQuestsDone});
    root_["_gFigure"].add(userModel::createFullBody()).setAnchor(0.5, 1);
    entries_ = gUI::createActiveButton(root_["_gEntries"]);
    // The lower rows would reach into the first spotlight.
    root_["_gEntries"].setVisible(gGuide::guideID() != gGuide::step::steward);
    greet();
    // A notice followed elsewhere comes here for a draw whose art is missing.
    if (entries_ && params.values.has("activeID")) entries_.funcTap(params["activeID"].asInt());
  }

  void greet() const {
    const auto open = [this] { gUI::createNotice({}, {.parent = view(), .gActiveIcon = entries_}); };
    gUI::onClick(root_["_btnNotice"].setVisible(!userModel::data().isOpenNewNotice.isOff()), open);
    guide(root_, buildings, [open] {
      if (gUI::isNoticeDue()) open();
    });
  }

  Prefab root_;
  EntryBar entries_;
};

const RegisteredScreen<HomeView, HomeViewModel> registration{sceneName::home};

}  // namespace
