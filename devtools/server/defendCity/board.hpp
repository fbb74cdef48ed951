#pragma once

#include <array>
#include <map>

#include "server/account.hpp"
#include "util/rng.hpp"

namespace server::defendCity {

Value configuration();

// One player's city, a few moves short of its second achievement.
class Board {
 public:
  Board();

  // Rolls, walks and pays what the move earns; gives the move's row.
  Value move(Account& account);
  // Adds an event for each interval that has passed.
  void growEvents();

  int64_t defence() const;
  Value info() const;
  Value eventRows() const;

  int64_t stamina = 12;
  int64_t lastEventTime;
  bool isAwardClaimed = false;

 private:
  static constexpr int squares = 30, topLevel = 10;

  void addEvent();
  void shift(int square, int levels);
  Value reachAchievements(Account& account);

  rng::Generator chance_{15};
  std::array<int, squares> walls_{};
  std::map<int, int> events_;  // by square
  int square_ = 1, achievements_ = 1;
};

}  // namespace server::defendCity
