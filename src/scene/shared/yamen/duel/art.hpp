#pragma once

#include "cUI/prefab.hpp"
#include "scene/shared/yamen/model.hpp"

// What the duel views share: their layouts and the bound model.
namespace multiYamen::duel {

Prefab createPiece(std::string_view builder);
// Logs when nothing is bound yet.
yamen::Model* boundModel(std::string_view view);

}  // namespace multiYamen::duel
