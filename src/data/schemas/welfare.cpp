// What the welfare pages give away.
#include "data/schema.hpp"

namespace {

const Registered<serverData::Schema> schemas[] = {
    // Row 1 is the first charge's awards, 3 the VIP levels', 5 a banner's dates, 7 a returning player's days.
    {"rechargeReward", {"9230"}},
    // Id, title, lines of [speaker, text], awards.
    {"antiFraudConfig", {"9231"}},
    {"signReward", {"9232", {"day", "rewardFormat"}}},
    {"welfareConfig",
     {"9233", {"welfareID", "welfareVer", "welfareUrl", "welfareNotes", "value", "isShowCopy"}, 1}},
};

}  // namespace
