// The events on the map. Their entries open only once these tables are loaded, and none loads without a
// schema.
#include "data/schema.hpp"

namespace {

const Registered<serverData::Schema> schemas[] = {
    {"demonShop", {"9740"}},
    {"demonExchange", {"9741"}},
    {"demonNPC", {"9742"}},
    {"demonPerRankAward", {"9743"}},
    {"demonAllianceAward", {"9744"}},
    {"demonKillAward", {"9745"}},
    {"imperialShop", {"9746"}},
    {"imperialExchange", {"9747"}},
    {"imperialConfig", {"9748"}},
    {"imperialPerRankAward", {"9749"}},
    {"imperialAllianceAward", {"9750"}},
    {"rideShop", {"9751"}},
    {"rideExchange", {"9752"}},
    {"rideRewardTeam", {"9753"}},
    {"rideRewardPer", {"9754"}},
    {"initRing", {"9755"}},
    {"perRingAward", {"9756"}},
    {"aliRingAward", {"9757"}},
    {"showDigit", {"9758"}},
    // Shared with the cross-server horse race.
    {"rideProp", {"9759", {"propID", "speed", "validSecond", "cd"}}},
    {"initSpeed", {"9760", {"officeLV", "speed"}, 1}},
};

}  // namespace
