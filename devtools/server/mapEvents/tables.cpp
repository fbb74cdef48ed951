// The events' entries only ask that these tables be there.
#include "server/tables.hpp"

#include "util/registry.hpp"

namespace {

// The lambda captures nothing, so it can be a constant, and each call builds a new empty list.
constexpr server::TableMaker empty{[] { return Value::list(); }};

// One maker serves all the names. A table that needs rows must get a maker of its own, since
// changing the shared one would fill every table here.
const Registered<server::TableMaker> tables[] = {
    {"demonShop", empty},
    {"demonExchange", empty},
    {"demonNPC", empty},
    {"demonPerRankAward", empty},
    {"demonAllianceAward", empty},
    {"demonKillAward", empty},
    {"imperialShop", empty},
    {"imperialExchange", empty},
    {"imperialConfig", empty},
    {"imperialPerRankAward", empty},
    {"imperialAllianceAward", empty},
    {"rideShop", empty},
    {"rideExchange", empty},
    {"rideRewardTeam", empty},
    {"rideRewardPer", empty},
    {"initRing", empty},
    {"perRingAward", empty},
    {"aliRingAward", empty},
    {"showDigit", empty},
};

}  // namespace
