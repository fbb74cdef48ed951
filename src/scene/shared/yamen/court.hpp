#pragma once

#include <memory>

#include "platform/display/node.hpp"
#include "scene/shared/yamen/model.hpp"

namespace yamen {

enum class Variant : int { plain = 1, cityWar = 2, debate = 3, siege = 4 };

// What a shared yamen screen reads of the activity on screen: its model, the group its views go into, the
// scene's way back to its pre-fight screen and the display variant. The screen holds it and hands it over.
struct Court {
  std::shared_ptr<yamen::Model> model;
  Node gPar;  // the stage when absent
  // The scene's `preFightView`, wrapped in its `whileOpen`. Empty for an activity that gives no scene.
  Callback preFightView;
  Variant activeType = Variant::plain;

  // The group while it exists, else the stage.
  Node parent() const;
  // Reopens the activity's own pre-fight screen.
  void openPreFight() const { preFightView(); }
};

}  // namespace yamen
