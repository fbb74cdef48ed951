#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "scene/active/navigateTrade/rules/rows.hpp"

namespace navigateTrade {

// How many one may buy: no more than the stock, nor than the money pays for.
int64_t buyLimit(int64_t stock, double money, double price);

// What a sale earns over its cost, floored to two decimals; 0 for a row that holds nothing.
double saleProfit(int64_t quantity, double price, double totalCost, int64_t count);

// The stamp of a sale, by its profit in percent.
std::string saleStamp(double percent);
// 0 to 3 arrows on a sell card, by its profit in percent.
int profitArrows(double percent);
// A row that cost nothing earns more than any bound: every arrow and the highest stamp. Without a price,
// none.
int profitArrows(const StoreRow& row, const std::map<int, double>& prices);
std::string saleStamp(const StoreRow& row, const std::map<int, double>& prices);

struct SpeedUpNeed {
  int64_t needed = 0;  // props that end the voyage, never more than a whole voyage takes
  int64_t most = 0;    // what the dialog offers
};

// `step`: the seconds one prop cuts.
SpeedUpNeed speedUpNeed(int64_t secondsLeft, int64_t fullSeconds, int64_t step, int64_t owned);

}  // namespace navigateTrade
