#pragma once

#include "scene/active/jueDiYaMen/screens/stage.hpp"

namespace jueDiYaMen {

// The two-line elimination banner in `parent`. When a count reaches zero it shows the next phase first, then
// runs `onExpire` (after telling the model, at the end of the settlement); the end of the claim period runs
// nothing.
void createWeedOutBanner(Node parent, const Model& model, Callback onExpire);

}  // namespace jueDiYaMen
