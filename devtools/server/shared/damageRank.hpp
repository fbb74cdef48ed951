#pragma once

#include <string>
#include <vector>

#include "util/value.hpp"

// Who has hurt an enemy that a server's players share, and by how much.
namespace server {

struct Damage {
  int64_t userID = 0, area = 0;
  std::string name;
  int64_t damage = 0;
};

// Hardest first: [area, name, 0, damage, userID].
Value damageRows(const std::vector<Damage>& damage);

}  // namespace server
