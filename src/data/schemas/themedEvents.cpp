// The themed item events: themes, their items, exchange, packs, tiers and chances.
#include "data/schema.hpp"

namespace {

// This and the shared fields below must stay above schemas, which copies them: objects in one file
// are initialised from top to bottom.
const serverData::Field theme[] = {"activeID",  "activityUrl", "activityVer", "noticeTxt", "maxBlood",
                                   "timeState", "buttionTxt",  "animation",   "rewardID"};
// A nested cell: "buy" holds rows of its own, decoded into a list because no index is given.
const serverData::Field items{"buy", {"propID", "maxNum", "integral"}};
const serverData::Field exchange{"exchange", {"exchangeID", "exchangeFormat", "limitTimes", "integral"}};
const serverData::Field packs{"buyPack",
                              {"packID", "name", "rewardFormat", "limitTimes", "price", "packType"}};
const serverData::Field tiers{"rankDetail", {"min", "max", "rewardFormat"}};

serverData::Schema themes(const char* id) { return {id, {std::begin(theme), std::end(theme)}}; }

// None of these ids lies in newModeIds, so loadAllConfig leaves the tables absent unless the full
// set is asked for. onceAward and allianceAward have no index and are walked as lists.
const Registered<serverData::Schema> schemas[] = {
    {"allpowerful", themes("9600")},
    {"areaAllpowerful", themes("9601")},
    {"buyItem", {"9602", {"activeID", items}, 1}},
    {"areaBuyItem", {"9603", {"activeID", items}, 1}},
    {"exchangeItem", {"9604", {"activeID", exchange}, 1}},
    {"areaExchangeItem", {"9605", {"areaID", exchange}, 1}},
    {"newMultiActivity", {"9606", {"activeID", packs}, 1}},
    {"areaMultiActivity", {"9607", {"areaID", packs}, 1}},
    {"onceAward", {"9608", {"activeID", tiers}}},
    {"allianceAward", {"9609", {"activeID", tiers}}},
    {"newMultiChance", {"9610", {"activeID", "detail"}, 1}},
};

}  // namespace
