#pragma once

#include <compare>
#include <cstdint>

namespace team {

// User ids repeat from server to server.
struct PlayerKey {
  int64_t userID = 0, area = 0;

  static PlayerKey own();
  auto operator<=>(const PlayerKey&) const = default;
};

}  // namespace team
