// The award tiers of the races within one server.
#include "data/schema.hpp"

namespace {

const Registered<serverData::Schema> schemas[] = {
    {"rankGrowth", {"9460", {"rankType", {"rankDetail", {"min", "max", "rewardFormat"}}}}},
    {"rankGrowth2",
     {"9461",
      {"rankType", {"rankDetail", {"min", "max", {"getAllianceRankreward", {"position", "rewardFormat"}}}}}}},
};

}  // namespace
