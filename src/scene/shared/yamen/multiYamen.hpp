#pragma once

#include <memory>

#include "platform/display/node.hpp"
#include "scene/shared/yamen/model.hpp"

// The one binding of the shared yamen screens: the model of the activity on screen, the group its views go
// into, the scene's way back to its pre-fight screen and the display variant. The last `init` wins; a field
// left out goes back to its default.
namespace multiYamen {

enum class Variant : int { plain = 1, cityWar = 2, debate = 3, siege = 4 };

struct Options {
  std::shared_ptr<yamen::Model> model;
  Node gPar;  // the stage when absent
  // The scene's `preFightView`, wrapped in its `whileOpen`. Empty for an activity that gives no scene.
  Callback preFightView;
  Variant activeType = Variant::plain;
};

void init(Options options);

// Null before the first `init`.
yamen::Model* model();
std::shared_ptr<yamen::Model> sharedModel();
// The bound group while it exists, else the stage.
Node parent();
bool hasScene();
// Reopens the activity's own pre-fight screen.
void preFightView();
Variant variant();

}  // namespace multiYamen
