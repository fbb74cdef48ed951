// The goal rewards: each goal type's tiers and texts.
#include "data/schema.hpp"

namespace {

const Registered<serverData::Schema> schemas[] = {
    {"activeLimit", {"9612", {"acitveType", "name", "content", {"reward", {"goal", "rewardFormat"}}}}},
};

}  // namespace
