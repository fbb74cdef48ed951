#include "gamelib/portraits/playerFigure.hpp"
#include "model/userModel.hpp"
#include "scene/home/bottomBar.hpp"
#include "scene/home/homeViewModel.hpp"
#include "scene/home/mainQuest.hpp"
#include "scene/home/notice/noticeBoard.hpp"
#include "scene/shared/topBar/baseScene.hpp"

namespace {

class HomeView : public BaseScene {
  static constexpr Building buildings[] = {{"_gProducing", "home.producingView"},
                                           {"_gWives", "home.wifeView", 5},
                                           {"_gChildren", "home.childView", 8},
                                           {"_gMarriage", "home.marryView", 9}};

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
    offerNotices();
    // A notice followed elsewhere comes here for a draw whose art is missing.
    if (entries_ && params.values.has("activeID")) entries_.funcTap(params["activeID"].asInt());
  }

  void offerNotices() const {
    const auto open = [this] { gUI::createNotice({}, {.parent = view(), .gActiveIcon = entries_}); };
    gUI::onClick(root_["_btnNotice"].setVisible(!userModel::data().isOpenNewNotice.isOff()), open);
    // A new player has the tutorial to attend to.
    if (gUI::isNoticeDue() && !userModel::data().isNewRole) open();
  }

  Prefab root_;
  EntryBar entries_;
};

const RegisteredScreen<HomeView, HomeViewModel> registration{sceneName::home};

}  // namespace
