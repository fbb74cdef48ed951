#pragma once

#include "scene/active/jueDiYaMen/sceneHooks.hpp"

namespace jueDiYaMen {

// The map's fight button for the model's duel state, in `holder`; greyed and dead once the contest is
// decided. Its cool-down counts while it is shown.
void rebuildFightButton(Node holder, const Hooks& hooks, const Model& model);

}  // namespace jueDiYaMen
