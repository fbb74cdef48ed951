#pragma once

#include "scene/active/jueDiYaMen/screens/stage.hpp"

namespace jueDiYaMen {

// The map's fight button for the model's duel state, in `holder`; greyed and dead once the contest is
// decided. Its cool-down counts while it is shown.
void rebuildFightButton(Node holder, const StagePtr& stage, const Model& model);

}  // namespace jueDiYaMen
