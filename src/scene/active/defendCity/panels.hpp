#pragma once

#include "scene/active/defendCity/defendCityViewModel.hpp"
#include "scene/active/defendCity/pieces.hpp"

// The patrol's instances of the shared panels, and its rank strip. The model outlives `parent`.
namespace defendCity {

void showMissionPanel(Node parent, DefendCityViewModel& model, Callback onClose);
void showDetailPanel(Node parent, const std::shared_ptr<DefendCityViewModel>& model, Callback onClose);
// The leaders' rows and the player's honour; the rest of the strip is bound.
void fillRankStrip(Prefab board, const DefendCityViewModel& model);
cui::Bindings rankStripBindings(const DefendCityViewModel& model);

}  // namespace defendCity
