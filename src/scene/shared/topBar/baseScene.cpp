/*
 * Gives the two main screens their shared setup: recording which one is the base, making buildings
 * tappable, and choosing between the tutorial and feature hints. The same building list serves
 * taps and hints, and its tags must name nodes of the prefab passed along with it.
 */
#include "scene/shared/topBar/baseScene.hpp"

#include "cUI/tap.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/player/gates.hpp"
#include "model/userModel.hpp"
#include "tools/gMusic.hpp"

void BaseScene::becomeBase(gUI::Placement placement) {
  const bool isHome = placement == gUI::Placement::home;
  userModel::sceneData().inHome = isHome;
  gUI::setBaseSceneIndex(isHome ? backIndex::home : backIndex::map);
  gMusic::playBGM(isHome ? "home" : "map");
}

void BaseScene::openOnTap(Prefab root, std::span<const Building> buildings) {
  for (const Building building : buildings) {
    const auto enter = [building] {
      gMusic::playEffect("button");
      // The guide step is reported before the gate is asked, so it counts even when entry is
      // refused.
      gGuide::checkRun({building.guideStep});
      if (userModel::isCanGoto(building.gate)) gFunc::gotoScene(building.scene);
    };
    const Node house = root[building.tag];
    // A gated building stays visible whatever its feature's state, because its gate is checked on
    // the tap.
    house.setVisible(building.gate != 0 || building.feature == 0 || gHint::isAvailable(building.feature));
    gFunc::setTap(house, enter, house.xScale() * 0.95);
  }
}

void BaseScene::guide(Prefab root, std::span<const Building> buildings, Callback then) const {
  // While the tutorial runs no hint is looked for, and `then` is not passed on.
  if (gGuide::isRunning()) return gGuide::host(view(), name());
  std::vector<int> features;
  gHint::HintOptions hints{.parent = view(), .funFnish = then};
  for (const Building& building : buildings) {
    features.push_back(building.feature);
    hints.buildings[building.feature] = root[building.tag];
  }
  gHint::checkTrigger(features, hints);
}
