/*
 * Gathers the id, skin, level and force figures of one of the player's servants; without such a
 * servant the id alone is filled in, so the caller still knows which was asked for.
 */
#include "scene/shared/allianceFight/dispatch.hpp"

#include "model/servant.hpp"
#include "model/userModel.hpp"

namespace allianceFight {

ServantChoice ServantChoice::of(int servantID) {
  Servant* servant = userModel::servant(servantID);
  if (!servant) return {.servantID = servantID};
  return {.servantID = servantID,
          .servantSkinID = servant->skinID,
          .servantLV = servant->lv,
          .forceAptitude = servant->getBookAttr(Attribute::force),
          .force = servant->getAttr(Attribute::force).total};
}

}  // namespace allianceFight
