// Servants, wives and children, and what they wear.
#include "data/schema.hpp"

namespace {

// Fields are matched to cells by position, so a new one goes where its cell stands, and a cell
// that is not wanted still needs a name if later ones are. The trailing 1 keys a table by its
// first cell: a wifePosition row starting with 2 is found under 2. Without it, as in academyLv,
// the rows form a list. servantHalo is keyed twice, by haloID and then by lv inside haloLVConfig.
// All the ids here lie within newModeIds, so these tables are decoded on entry in the new mode
// too.
const Registered<serverData::Schema> schemas[] = {
    {"wife",
     {"9140",
      {"wifeID",
       "name",
       "sIdentity",
       "info",
       "unLock",
       "isBone",
       "bookName",
       {"skill", {"skillID", "name", "favor", "effectFormat", "maxLV", "skillType", "unLockTable"}}},
      1}},
    {"wifePosition", {"9141", {"placeID", "name", "favor", "charm"}, 1}},

    {"servantHonor", {"9142", {"honorID", "name", "maxServantLV", "maxBookLV"}, 1}},
    {"servantSkill", {"9143", {"skillID", "name", "effectTxt", "initial", "expList"}, 1}},
    {"servantChat", {"9144", {"servantID", "content"}, 1}},
    {"servantHaloBase", {"9145", {"haloID", "lv", "imageID", "name"}, 1}},
    {"servantHalo",
     {"9146", {"haloID", "name", {"haloLVConfig", {"lv", "effectFormat", "upgradeFormat"}, 1}}, 1}},
    {"fixedHaloConfig", {"9147", {"haloID", "name", "haloData", "haloEffect", "imageID"}, 1}},
    {"bookExp", {"9148", {"star", "exp"}, 1}},
    {"academyLv", {"9149", {"academyLv", "rewardFormat"}}},

    {"childIdentity", {"9150", {"identityID", "name", "min", "max"}}},
    {"childImageConfig", {"9151"}},
    {"childTalent", {"9158", {"talentLV", "name", "maxLV"}, 1}},
    {"childExp", {"9159", {"lv", "exp"}, 1}},
    {"marryAddition", {"9160", {"identityID", "iType", "tAdd"}, 1}},
    {"qingJiaConfig", {"9162"}},

    {"skinBaseConfig",
     {"9163",
      {"skinID", "skinName", "text", "tagID", "sort", "effect", "skinType", "goalID", "seriesID",
       "backgroundID", "isBone", "lv", "txtWay", "picUrl", "picVer"},
      1}},
    {"skinIndexConfig", {"9164", {"skinIndexID", "skinID", "skinName", "expiredDays", "sort"}, 1}},
    {"skinAchieve", {"9165", {"skinIndexID", "aType", "goalID", "sort", "rewardFormat"}}},
};

}  // namespace
