// The player's own honours and settings.
#include "data/schema.hpp"

namespace {

const Registered<serverData::Schema> schemas[] = {
    {"brageConfig",
     {"9125", {"brageID", "name", "iType", "pathinfo", "txtType", "defaultText", "sortId"}, 1}},
    {"brageTypeConfig", {"9126", {"iType", "name", "expiredSeconds", "isText"}, 1}},
    {"newMultiCloth", {"9127", {"propID", "name"}, 1}},
    {"miracle", {"9128", {"miracleID", "vipLV", "name", "text", "explain"}, 1}},
    {"warehouseRuleList", {"9129", {"min", "seconds"}}},
    {"countryConfig", {"9130", {"id", "name", "tWelfareConsume"}, 1}},
    // One flat list: the season at 3, its window at 4 and 5, and the time of its badges at 7.
    {"areaQuarterConfig", {"9167"}},
    // A row of loose settings for each of several features; only the first is the sutra pavilion's.
    {"sutraConfig", {"9166"}},
};

}  // namespace
