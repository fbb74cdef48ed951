#pragma once

#include "util/value.hpp"

namespace server {

constexpr int returnGiftType = 4;

// A returning player's pack, with the cell names of `rmbGift`.
Value findReturnGift(int giftID);

}  // namespace server
