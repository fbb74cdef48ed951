#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/award.hpp"

class Value;

// The points exchange: each exchange of an item makes the next one 5 % dearer, compounding.
namespace war {

// A row of the server table warExchange.
struct ExchangeItem {
  int exchangeID = 0;
  Award award;  // the first entry of `rewardFormat`
  int64_t limitTimes = 0;
  int64_t integral = 0;  // the base price

  static ExchangeItem from(const Value& row);

  int64_t remaining(int64_t made) const { return limitTimes - made; }
  // Of the next exchange after `made` of them, rounded up.
  int64_t price(int64_t made) const;
  // The toast that refuses an exchange on the client, or none.
  std::optional<std::string> refusal(int64_t made, int64_t points) const;
};

// The server table warExchange, in table order.
struct ExchangeTable {
  std::vector<ExchangeItem> items;

  static ExchangeTable read();
};

}  // namespace war
