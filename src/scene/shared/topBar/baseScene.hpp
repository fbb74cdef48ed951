#pragma once

#include <span>

#include "gamelib/guide/gHint.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "scene/shared/topBar/topBar.hpp"

// What the home and the map have in common: each is where activities return to, and has buildings to enter.
class BaseScene : public GameScene {
 protected:
  struct Building {
    const char* tag;
    const char* scene;
    int gate = 0;     // a mission type of `userModel::isCanGoto`; without one it stands once it is available
    int feature = 0;  // whose hint points to it
    int guideStep = 0;  // that a tap completes
  };

  static void becomeBase(gUI::Placement placement);
  static void openOnTap(Prefab root, std::span<const Building> buildings);
  // The tutorial while it lasts; after it, the hint of a building that has just opened, and `then`.
  void guide(Prefab root, std::span<const Building> buildings, Callback then = {}) const;
};
