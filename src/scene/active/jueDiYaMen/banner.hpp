#pragma once

#include "scene/active/jueDiYaMen/sceneHooks.hpp"

namespace jueDiYaMen {

// The two-line elimination banner in `parent`. When a count reaches zero it shows the next phase first, then
// runs `onExpire` (after the win stamp, at the end of the settlement); the end of the claim period runs
// nothing.
void createWeedOutBanner(Node parent, const Hooks& hooks, const Model& model, Callback onExpire);

}  // namespace jueDiYaMen
