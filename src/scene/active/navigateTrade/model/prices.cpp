/*
 * Turns prices and costs into percentages and orders the market and store lists by them. profitOf
 * feeds the floored unitCost to changeOver, whose fraction percentText passes to keepTwo for the
 * text. Both sorts end on the id, so rows with equal figures still get one fixed order.
 */
#include "scene/active/navigateTrade/model/prices.hpp"

#include <cmath>

#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace navigateTrade {
namespace {

// Best first: a row that cost nothing, then the profits falling, then the rows without a price.
int profitClass(const StoreRow& row, const std::map<int, double>& prices) {
  // Class 1 is the only one where sortProfit may be called: the price is there, and neither count
  // nor cost is zero.
  if (!prices.contains(row.goodsID)) return 2;
  return row.count > 0 && row.totalCost > 0 ? 1 : 0;
}

// The order's profit uses the unit cost unrounded.
double sortProfit(const StoreRow& row, const std::map<int, double>& prices) {
  return prices.at(row.goodsID) / (row.totalCost / static_cast<double>(row.count)) - 1;
}

}  // namespace

Percentage keepTwo(double fraction) {
  // Text and value come from one whole number of hundredths, so they can't disagree: 0.12346 gives
  // 1234.6 + 0.5, floored to 1235, hence "+12.35%" and 12.35.
  const int64_t hundredths = mathlib::wholeOf(std::floor(fraction * 10000 + 0.5));
  const int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
  // The sign is set apart because -50 / 100 is 0 in whole numbers and would lose the minus of
  // "-0.50%".
  std::string text = hundredths < 0 ? "-" : "+";
  text += std::to_string(magnitude / 100) + "." + (magnitude % 100 < 10 ? "0" : "") +
          std::to_string(magnitude % 100) + "%";
  return {text, static_cast<double>(hundredths) / 100};
}

double floorTwo(double number) { return std::floor(number * 100) / 100; }

std::optional<double> changeOver(double price, double base) {
  // Written as a negation so that NaN is turned away as well.
  if (!(base > 0)) return std::nullopt;
  return price / base - 1;
}

std::string percentText(const std::optional<double>& fraction) {
  return fraction ? keepTwo(*fraction).text : "--";
}

double unitCost(const StoreRow& row) {
  // 10 for 3 pieces gives 3.33, so at a price of 4 the shown profit is +20.12%, while sortProfit
  // works with 20%.
  return row.count > 0 ? floorTwo(row.totalCost / static_cast<double>(row.count)) : 0;
}

std::optional<double> profitOf(const StoreRow& row, const std::map<int, double>& prices) {
  const auto price = prices.find(row.goodsID);
  if (price == prices.end()) return std::nullopt;
  return changeOver(price->second, unitCost(row));
}

void goodSort(std::vector<MarketRow>& rows, int mode, const Navigation& navigation) {
  const auto change = [&](const MarketRow& row) {
    return changeOver(row.price, navigation.item(row.id).price);
  };
  tablelib::bubbleSort(rows, [&](const MarketRow& a, const MarketRow& b) {
    const int typeA = static_cast<int>(navigation.item(a.id).type);
    const int typeB = static_cast<int>(navigation.item(b.id).type);
    if (typeA != typeB) return typeA > typeB;
    // Only type 0 in mode 2 goes on to the price change; the other types stay in id order.
    if (typeA != 0 || mode != 2) return a.id < b.id;
    const auto changeA = change(a), changeB = change(b);
    // Without a base price a change is past every rise.
    if (changeA.has_value() != changeB.has_value()) return changeA.has_value();
    if (changeA && *changeA != *changeB) return *changeA < *changeB;
    return a.id < b.id;
  });
}

void sortStoreRows(std::vector<StoreRow>& rows, int mode, const std::map<int, double>& prices) {
  tablelib::bubbleSort(rows, [&](const StoreRow& a, const StoreRow& b) {
    if (mode != 2) return a.goodsID < b.goodsID;
    const int classA = profitClass(a, prices), classB = profitClass(b, prices);
    if (classA != classB) return classA < classB;
    if (classA == 1) {
      const double profitA = sortProfit(a, prices), profitB = sortProfit(b, prices);
      if (profitA != profitB) return profitA > profitB;
    }
    return a.goodsID < b.goodsID;
  });
}

}  // namespace navigateTrade
