#pragma once

#include <map>
#include <string>

#include "server/account.hpp"
#include "util/value.hpp"

namespace server {

// `account.of<Purchases>()`. Nobody takes money here: an order counts as paid when it is verified.
struct Purchases {
  struct Order {
    int productIndex = 0, giftID = 0, giftType = 0;
  };

  std::map<std::string, Order> open;
  std::map<std::pair<int, int>, int> bought;  // by gift type and id
  int64_t orderCount = 0;
  int64_t RMB = 0, monthOvertime = 0, yearOvertime = 0, fundOvertime = 0;
};

// A pack of the table `rmbGift`; absent when there is none.
Value findGift(int giftID);

// Whether a verified order bought the pack.
bool hasBought(Account& account, int giftID);

// In yuan, with what the role had paid before this server started.
int64_t totalRecharged(Account& account);

}  // namespace server
