// The groups of servers that meet in cross-server activities, and their awards.
#include "data/schema.hpp"

namespace {

serverData::Schema tiersByGroup(const char* id) {
  return {id, {"areaID", {"rankDetail", {"min", "max", "rewardFormat", "positionId"}}}, 1};
}

const Registered<serverData::Schema> schemas[] = {
    {"multiAreaConfig", {"9400", {"smallType", "areaID", "areaList", "outNumber", "protectType"}, 1}},
    // By kind of activity: 1 the fiefs, 6 the cross-server banquet.
    {"systemAreaConfig", {"9410", {"kind", "areaID", "areaList"}, 1}},
    {"multiAreaRankAward", tiersByGroup("9401")},
    {"multiPerRankAward", tiersByGroup("9402")},
    {"multiJoinRankAward", tiersByGroup("9403")},
    {"multiPerPositionRankAward", tiersByGroup("9404")},
    {"multiTeamPositionRankAward", tiersByGroup("9405")},
    // Its "group" is the summit's small type.
    {"multiSummitRankAward", tiersByGroup("9406")},
    // The runs of a season; `areaType` is a contest's small type.
    {"areaQuarter", {"9407", {"frequencyID", "areaType", "aStart", "aEnd"}}},
};

}  // namespace
