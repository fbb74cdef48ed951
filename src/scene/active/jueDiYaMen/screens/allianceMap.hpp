#pragma once

#include "scene/active/jueDiYaMen/screens/stage.hpp"

namespace jueDiYaMen {

// The alliance map: a building an alliance, ten a page, with the banner, the fight button, the notices and
// the ways into every other screen of the scene. Sets the map's stage.
void createAllianceMapView(const StagePtr& stage, const Model& model);

}  // namespace jueDiYaMen
