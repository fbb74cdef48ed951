/*
 * Builds the two plain records of the dispatch: a line-up row from its positional form, and the
 * stats of a servant from the player's own data.
 */
#include "model/userModel.hpp"
#include "scene/shared/allianceFight/dispatch.hpp"
#include "util/value.hpp"

namespace allianceFight {

JoinRow JoinRow::from(const Value& row) {
  const Value& plan = row[6];
  return {.userID = row[1].integer(),
          .positionID = row[2].asInt(4),
          .nickName = row[3].text(),
          .servantID = row[4].asInt(),
          .power = row[5].integer(),
          .planID = plan[1].asInt(),
          .planTime = plan[2].integer(),
          .ambushServantID = plan[3].asInt(),
          .ambushPower = plan[4].integer(),
          .orderKey = row[7].integer()};
}

ServantStats ServantStats::of(int servantID) {
  Servant* servant = userModel::servant(servantID);
  // The id is dropped as well, and servantID 0 means a withdrawal to reqCheckServant.
  if (!servant) return {};
  return {.servantID = servantID,
          .servantSkinID = servant->skinID,
          .servantLV = servant->lv,
          .forceAptitude = servant->getBookAttr(Attribute::force),
          .force = servant->getAttr(Attribute::force).total};
}

}  // namespace allianceFight
