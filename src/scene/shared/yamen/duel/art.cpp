#include "scene/shared/yamen/duel/art.hpp"

#include "scene/shared/yamen/multiYamen.hpp"
#include "util/logging.hpp"

namespace multiYamen::duel {

Prefab createPiece(std::string_view builder) { return gFabsMgr("shared.yamen.duelFabs").create(builder); }

yamen::Model* boundModel(std::string_view view) {
  yamen::Model* model = multiYamen::model();
  if (!model) logging::error("The yamen ", view, " opened before any model was bound");
  return model;
}

}  // namespace multiYamen::duel
