#pragma once

#include "gamelib/portraits/playerFigure.hpp"
#include "model/team/playerKey.hpp"
#include "util/value.hpp"

namespace team {

// A member or an applicant.
struct Member {
  PlayerKey key;
  std::string name;
  PlayerLook look;
  int64_t power = 0, gains = 0;

  static Member from(const Value& row);
};

struct Team {
  PlayerKey captain;
  std::string name;
  std::vector<Member> members;

  bool exists() const { return captain.userID > 0; }
  // Null when the captain is not among the members.
  const Member* captainRow() const;
  void putCaptainFirst();
  int64_t total(int64_t Member::* amount) const;
};

// A team as a look-up by its captain's number tells of it, without its members.
struct TeamCard {
  PlayerKey captain;  // the number asked for, on the server that the answer names
  std::string name, captainName;
  int memberCount = 0;
  int64_t score = 0;

  bool exists() const { return captain.userID > 0; }
};

// A recommended team.
struct Listing {
  PlayerKey captain;
  std::string captainName, name;
  int memberCount = 0;
  int64_t power = 0, order = 0;  // the lower order wins a tie

  static Listing from(const Value& row);
};

}  // namespace team
