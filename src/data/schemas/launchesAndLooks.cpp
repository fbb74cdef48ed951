// The skin launches, and the looks that the disguise and face-change events draw.
#include "data/schema.hpp"

namespace {

const Registered<serverData::Schema> schemas[] = {
    {"launchSkinConfig", {"9168", {"activeID", "iStart", "iEnd", "title", "themeID", "skinList"}}},
    {"changeHeadConfig", {"9169"}},
};

}  // namespace
