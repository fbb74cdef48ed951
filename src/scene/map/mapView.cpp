#include "scene/shared/topBar/baseScene.hpp"

namespace {

class MapView : public BaseScene {
  static constexpr Building buildings[] = {{"_gRanks", "map.rankView"},
                                           {"_gCabinet", "map.cabinetView", 22},
                                           {"_gGallery", "map.lingyangeView"},
                                           {"_gYamen", "map.yamenView", 11},
                                           {"_gAlliance", "map.allianceView", 15},
                                           {"_gTavern", "map.feastView", 13},
                                           {"_gPrison", "map.prisonerView", 10},
                                           {"_gFind", "map.findView", 6},
                                           {"_gCampaign", "map.fightView"}};

  void create(const SceneParams&) override {
    becomeBase(gUI::Placement::map);
    const Prefab root = view().add(gFabsMgr("map.mapView.mapViewFabs").create("createMainView"));
    openOnTap(root, buildings);
    gUI::newHomeTop(root["_gBars"], gUI::Placement::map);
    gUI::sceneJump(view(), backIndex::map, [] { gFunc::gotoScene(sceneName::home); });
  }
};

const RegisteredScene<MapView> registration{sceneName::map};

}  // namespace
