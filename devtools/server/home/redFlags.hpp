#pragma once

#include "server/account.hpp"

namespace server {

// A red dot of the home screen, worked out whenever the player comes home:
//   const Registered<server::RedFlag> flag{"harvest", {12, hasAwardWaiting}};
struct RedFlag {
  int position = 0;  // in `isAddRed`
  bool (*isLit)(Account&) = nullptr;
};

}  // namespace server
