#include "model/userModel.hpp"
#include "scene/home/bottomBar.hpp"
#include "scene/home/homeViewModel.hpp"
#include "scene/shared/topBar/baseScene.hpp"

namespace {

class HomeView : public BaseScene {
  static constexpr Building buildings[] = {{"_gProducing", "home.producingView"},
                                           {"_gWives", "home.wifeView", 5},
                                           {"_gChildren", "home.childView", 8},
                                           {"_gMarriage", "home.marryView", 9}};

  void create(const SceneParams&) override {
    becomeBase(gUI::Placement::home);
    root_ = view().add(gFabsMgr("home.homeView.homeViewFabs").create("createMainView"));
    openOnTap(root_, buildings);
    gUI::newHomeTop(root_["_gBars"], gUI::Placement::home);
    gUI::homeBottom(root_["_gBars"], std::exchange(userModel::sceneData().isPlayAnimTime, false));
  }

  Prefab root_;
};

const RegisteredScreen<HomeView, HomeViewModel> registration{sceneName::home};

}  // namespace
