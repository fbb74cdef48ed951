// The layered draws: their art packs, costs by draw and probability texts.
#include "data/schema.hpp"

namespace {

const Registered<serverData::Schema> schemas[] = {
    {"multiDrawAward",
     {"9611", {"activeID", "activityUrl", "activityVer", "costDetail", "isShowTxt", "showTxt"}}},
};

}  // namespace
