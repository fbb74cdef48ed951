#include "scene/home/bottomBar.hpp"

#include "gamelib/dialogs/popup.hpp"
#include "gamelib/fileCache/packImages.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/player/redPoint.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/queries.hpp"
#include "model/storeKeys.hpp"

namespace {

constexpr int missionFlag = 8, archiveFlag = 9, activityFlag = 10;

struct Way {
  const char* tag;
  const char* scene;
  bool isRed = false;
  Callback beforeOpening;
};

bool isFlagged(int position) { return userModel::sceneData().isAddRed[position] == 1; }

bool hasServiceNews() { return userModel::serviceNews.get() == userModel::ServiceNews::waiting; }

void fetchServantArt() {
  constexpr int sharedSkinPack = 99999;
  gFileCache::allCacheZip();
  gFileCache::readyLoadFunc(gFileCache::LoadType::skin, sharedSkinPack);
}

std::vector<Way> ways() {
  const RedPoint shop = gUI::getDailyRedDate("shopingRed");
  const auto visitShop = [shop] {
    constexpr int shopBehaviour = 5;
    gReq::reqClientPoint(shopBehaviour);
    shop.clear();
  };
  return {{"_gServants", "home.servantView", !userModel::data().needShowServantRed.empty(), fetchServantArt},
          {"_gProps", "home.propsView"},
          {"_gMissions", "home.missionView", isFlagged(missionFlag)},
          {"_gArchive", "map.archiveView", isFlagged(archiveFlag) || userModel::getSkinArchiveRed().isRed},
          {"_gShop", "home.shopView", shop.isRaised(), visitShop},
          {"_gActivities", "active.activeView", isFlagged(activityFlag) || hasServiceNews()}};
}

}  // namespace

Prefab gUI::homeBottom(Node parent, bool slidesIn) {
  const Prefab bar = parent.add(gFabsMgr("home.homeView.barFabs").create("createBottomBar")).at(_MW, _H);
  for (const Way& way : ways()) {
    bar[way.tag]["imgRed"].setVisible(way.isRed);
    onClick(bar[way.tag]["imgButton"], [way] {
      way.beforeOpening();
      gFunc::gotoScene(way.scene);
    });
  }
  if (slidesIn) bar.setY(1500).setAlpha(0).to({.time = 500ms, .y = _H, .alpha = 1});
  return bar;
}
