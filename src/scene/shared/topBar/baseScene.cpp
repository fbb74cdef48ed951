#include "scene/shared/topBar/baseScene.hpp"

#include "cUI/tap.hpp"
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
      if (userModel::isCanGoto(building.gate)) gFunc::gotoScene(building.scene);
    };
    gFunc::setTap(root[building.tag], enter, root[building.tag].xScale() * 0.95);
  }
}
