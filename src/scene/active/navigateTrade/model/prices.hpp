#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scene/active/navigateTrade/model/tradeConfig.hpp"
#include "scene/active/navigateTrade/rules/rows.hpp"

namespace navigateTrade {

struct Percentage {
  std::string text;  // "+12.35%", "-5.00%"
  double value = 0;  // 12.35
};

// Rounded to two decimals of a percent, halves upwards.
Percentage keepTwo(double fraction);
// Floored to two decimals.
double floorTwo(double number);

// price / base - 1; none where the base is 0 or less, which no text or order may turn infinite.
std::optional<double> changeOver(double price, double base);
// keepTwo's text, or "--".
std::string percentText(const std::optional<double>& fraction);
// The colour of a rise (or profit) and of a fall.
constexpr const char* riseColor = "DF320A";

struct SortModes {
  int buy = 1, sell = 1;  // 2: by price change, by profit
};

// Floored to two decimals, as shown; 0 for a row that holds nothing.
double unitCost(const StoreRow& row);
// The market's price over the shown unit cost; none without a price or a cost.
std::optional<double> profitOf(const StoreRow& row, const std::map<int, double>& prices);

// Play props first, the higher type first; goods by id, or by price change rising.
void goodSort(std::vector<MarketRow>& rows, int mode, const Navigation& navigation);
// By id, or by profit falling; a row that cost nothing counts as the best, one without a price the worst.
void sortStoreRows(std::vector<StoreRow>& rows, int mode, const std::map<int, double>& prices);

}  // namespace navigateTrade
