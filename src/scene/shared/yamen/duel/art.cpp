/*
 * Gives the duel views their pieces from one prefab module, their gold and star counts, and the
 * court's model. The model pointer is borrowed: it stays valid only while some Court or other
 * owner holds the model.
 */
#include "scene/shared/yamen/duel/art.hpp"

#include "model/userModel.hpp"
#include "scene/shared/yamen/court.hpp"
#include "util/logging.hpp"

namespace yamen::duel {

PrefabModule fabs() { return gFabsMgr("shared.yamen.duelFabs"); }

Prefab createPiece(std::string_view builder) { return fabs().create(builder); }

void bindResources(Node resources) {
  resources.as<Prefab>().bind(
      {{"gold", [] { return userModel::data().gold; }}, {"star", [] { return userModel::data().star; }}});
}

yamen::Model* courtModel(const Court& court, std::string_view view) {
  yamen::Model* model = court.model.get();
  if (!model) logging::error("The yamen ", view, " opened without a model");
  return model;
}

}  // namespace yamen::duel
