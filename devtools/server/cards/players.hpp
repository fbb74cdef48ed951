#pragma once

#include <string>

#include "util/value.hpp"

namespace server {

// Whoever is not logged in is made up from the user id, the same every time.
std::string playerName(int64_t userID);
// The row of a player's card.
Value playerCard(int64_t userID);

}  // namespace server
