// The fiefs: their settings, posts and edicts. The welfare kinds are the player's too.
#include "data/schema.hpp"

namespace {

const Registered<serverData::Schema> schemas[] = {
    // One flat list read by position.
    {"countryBaseConfig", {"9131"}},
    // Positional rows, a post's id first.
    {"countryOfficial", {"9132"}},
    {"countryTaskConfig", {"9133", {"id", "tFormat", "issueFloor", "tProgress"}, 1}},
};

}  // namespace
