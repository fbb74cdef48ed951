#pragma once

#include "cUI/prefab.hpp"
#include "scene/shared/yamen/model.hpp"

// What the duel views share: their layouts and the bound model.
namespace multiYamen::duel {

Prefab createPiece(std::string_view builder);
// Logs when nothing is bound yet.
yamen::Model* boundModel(std::string_view view);
// "初级", "中级", "高级" for buff levels 1 to 3.
const char* levelName(int level);

}  // namespace multiYamen::duel
