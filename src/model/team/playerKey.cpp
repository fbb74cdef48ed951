/*
 * Pairs the logged-in user's id with the current area type, read afresh at each call.
 */
#include "model/team/playerKey.hpp"

#include "data/runtimeData.hpp"
#include "model/userModel.hpp"

namespace team {

PlayerKey PlayerKey::own() { return {userModel::data().userID, runtimeData::data().areaType}; }

}  // namespace team
