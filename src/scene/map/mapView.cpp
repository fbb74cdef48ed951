/*
 * Builds the map scene: the main prefab, its tappable buildings, the top bar and the way back to
 * the home scene. One table describes the buildings, and create passes it first to openOnTap and
 * at the end to guide, both working on the same prefab root.
 */
#include "scene/shared/topBar/baseScene.hpp"

namespace {

class MapView : public BaseScene {
  // Each row starts with the node's name in the prefab and the view's name; the number and the
  // hint feature are optional. A renamed node has to be renamed here too.
  static constexpr Building buildings[] = {{"_gRanks", "map.rankView"},
                                           {"_gCabinet", "map.cabinetView", 22, gHint::feature::cabinet},
                                           {"_gGallery", "map.lingyangeView"},
                                           {"_gYamen", "map.yamenView", 11, gHint::feature::yamen},
                                           {"_gAlliance", "map.allianceView", 15, gHint::feature::alliance},
                                           {"_gTavern", "map.feastView", 13, gHint::feature::feast},
                                           {"_gPrison", "map.prisonerView", 10, gHint::feature::prison},
                                           {"_gFind", "map.findView", 6, gHint::feature::visits},
                                           {"_gExpedition", "map.taofaView", 24, gHint::feature::expedition},
                                           {"_gTrade", "map.tradeView", 19, gHint::feature::trade},
                                           {"_gAcademy", "map.academyView", 23, gHint::feature::academy},
                                           {"_gExile", "map.exileView", 0, gHint::feature::exile},
                                           {"_gSutra", "map.sutraView", 0, gHint::feature::sutra},
                                           {"_gCampaign", "map.fightView"}};

  void create(const SceneParams&) override {
    becomeBase(gUI::Placement::map);
    // Made before the calls below, which look up their nodes in this root.
    const Prefab root = view().add(gFabsMgr("map.mapView.mapViewFabs").create("createMainView"));
    openOnTap(root, buildings);
    gUI::newHomeTop(root["_gBars"], gUI::Placement::map);
    gUI::sceneJump(view(), backIndex::map, [] { gFunc::gotoScene(sceneName::home); });
    guide(root, buildings);
  }
};

const RegisteredScene<MapView> registration{sceneName::map};

}  // namespace
