#pragma once

#include <cstdint>
#include <string>

#include "util/fn.hpp"

// What the stores, the analytics log and error reports need to know of the player, whose record lies a layer
// up.
namespace currentPlayer {

struct Summary {
  int64_t userID = 0;  // 0 before a role has logged in
  std::string nickName;
  int64_t gold = 0;
  int64_t officeLV = 0;
};

struct Hooks {
  Fn<Summary()> summary;
};
Hooks& hooks();

inline Summary summary() { return hooks().summary(); }

}  // namespace currentPlayer
