#pragma once

#include "server/account.hpp"

namespace server {

// What an account's logins answer, as docs/login.md lays it out. Other features read it and may change it;
// what the account itself counts (values, props) is filled in at each login.
struct Role {
  Value login;
  Value home;
};

// The product index of the opening fund.
constexpr int fundProduct = 11;

// Gives a new account its start.
Role& roleOf(Account& account);

}  // namespace server
