#include "scene/shared/yamen/duel/art.hpp"

#include "scene/shared/yamen/court.hpp"
#include "util/logging.hpp"

namespace yamen::duel {

Prefab createPiece(std::string_view builder) { return gFabsMgr("shared.yamen.duelFabs").create(builder); }

yamen::Model* courtModel(const Court& court, std::string_view view) {
  yamen::Model* model = court.model.get();
  if (!model) logging::error("The yamen ", view, " opened without a model");
  return model;
}

}  // namespace yamen::duel
