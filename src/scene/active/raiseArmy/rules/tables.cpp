// The configuration tables that only the race reads.
#include "data/schema.hpp"

namespace {

const Registered<serverData::Schema> schemas[] = {
    {"raiseArmyMissionConfig",
     {"9776",
      {"areaID", {"areaDetail", {"missionDC", "missionMinID", "missionBigID", "increase", "rewardScore"}}},
      1}},
    {"raiseArmyGeneralConfig", {"9777", {"areaID", {"areaDetail", {"generalID", "generalAdd"}}}, 1}},
    // Minutes without the fifty-fold recruit, the two cool-downs, the cost of one recruit, minutes without
    // five shots.
    {"raiseArmyBaseConfig", {"9778"}},
};

}  // namespace
