/*
 * Builds the bar of buttons that lead from the home scene to other scenes, with their red dots.
 * `ways` reads the flags anew at each call and returns one row a button; `homeBottom` turns each
 * row into a tap and, if it names a dot, a binding.
 */
#include "scene/home/bottomBar.hpp"

#include "gamelib/dialogs/popup.hpp"
#include "gamelib/fileCache/packImages.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/player/redPoint.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/queries.hpp"
#include "model/storeKeys.hpp"

namespace {

// Where the scene's own flags light a button.
enum class SceneFlag { missions = 8, archive = 9, activities = 10 };

struct Way {
  const char* tag;
  const char* scene;
  const char* dot = nullptr;  // the binding that lights its red dot
  bool isRed = false;
  Callback beforeOpening;
};

// The enumerator is itself the index: `missions` reads `isAddRed[8]`.
bool isFlagged(SceneFlag flag) { return userModel::sceneData().isAddRed[static_cast<int>(flag)] == 1; }

bool hasServiceNews() { return userModel::serviceNews.get() == userModel::ServiceNews::waiting; }

// Called on the tap, just before the scene changes, so the loading is under way when the servants'
// scene opens.
void fetchServantArt() {
  constexpr int sharedSkinPack = 99999;
  gFileCache::allCacheZip();
  gFileCache::readyLoadFunc(gFileCache::LoadType::skin, sharedSkinPack);
}

std::vector<Way> ways() {
  const RedPoint shop = gUI::getDailyRedDate("shopingRed");
  // Runs on the tap: it reports the visit and clears the day's dot. The lambda keeps its own copy
  // of the `RedPoint`, as `ways` has long returned by then.
  const auto visitShop = [shop] {
    constexpr int shopBehaviour = 5;
    gReq::reqClientPoint(shopBehaviour);
    shop.clear();
  };
  return {{"_gServants", "home.servantView", "servantsDot", !userModel::data().needShowServantRed.empty(),
           fetchServantArt},
          {"_gProps", "home.propsView"},
          {"_gMissions", "home.missionView", "missionsDot", isFlagged(SceneFlag::missions)},
          {"_gArchive", "map.archiveView", "archiveDot",
           isFlagged(SceneFlag::archive) || userModel::getSkinArchiveRed().isRed},
          {"_gShop", "home.shopView", "shopDot", shop.isRaised(), visitShop},
          {"_gActivities", "active.activeView", "activitiesDot",
           isFlagged(SceneFlag::activities) || hasServiceNews()}};
}

}  // namespace

Prefab gUI::homeBottom(Node parent, bool slidesIn) {
  const PrefabModule fabs = gFabsMgr("home.homeView.barFabs");
  const Prefab bar = parent.add(fabs.create("createBottomBar")).at(_MW, _H);
  cui::Bindings dots;
  for (const Way& way : ways()) {
    // The flag is copied, so a redraw cannot change the dot; a new state shows once the bar is
    // built again.
    if (way.dot) dots.emplace_back(way.dot, [isRed = way.isRed] { return isRed; });
    // `way` is captured by copy because the vector from `ways()` is gone after the loop.
    onClick(bar[way.tag]["imgButton"], [way] {
      way.beforeOpening();
      gFunc::gotoScene(way.scene);
    });
  }
  bar.bind(std::move(dots));
  // The slide ends at `_H`, the same height that a bar without it is given above.
  if (slidesIn)
    bar.setY(fabs.number("bottomSlideFromY")).setAlpha(0).to({.time = 500ms, .y = _H, .alpha = 1});
  return bar;
}
