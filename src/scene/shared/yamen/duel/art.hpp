#pragma once

#include "cUI/prefab.hpp"
#include "scene/shared/yamen/court.hpp"

// What the duel views share: their layouts and the court's model.
namespace yamen::duel {

Prefab createPiece(std::string_view builder);
PrefabModule fabs();
// The gold and stars in hand, on a resources piece; its `update()` writes them anew.
void bindResources(Node resources);
// Logs when the court has no model.
yamen::Model* courtModel(const Court& court, std::string_view view);

}  // namespace yamen::duel
