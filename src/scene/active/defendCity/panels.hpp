#pragma once

#include "scene/active/defendCity/defendCityViewModel.hpp"
#include "scene/active/defendCity/pieces.hpp"

// The patrol's instances of the shared panels, and its rank strip. The model outlives `parent`.
namespace defendCity {

void showMissionPanel(Node parent, DefendCityViewModel& model, Callback onClose);
void showDetailPanel(Node parent, const std::shared_ptr<DefendCityViewModel>& model, Callback onClose);
// The player's honour; the rest of the strip is bound.
void showOwnHonor(Prefab board);
cui::Bindings rankStripBindings(const DefendCityViewModel& model);
// Each leader's honour.
cui::RowHooks rankStripRowHooks();

}  // namespace defendCity
