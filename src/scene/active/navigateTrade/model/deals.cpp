/*
 * Holds the arithmetic behind the trade dialogs: how much can be bought, what a sale earns, which
 * arrows and stamp show it, and how many props end a voyage. The functions keep no state, and the
 * stamps are derived from the arrow count.
 */
#include "scene/active/navigateTrade/model/deals.hpp"

#include <algorithm>
#include <cmath>

#include "scene/active/navigateTrade/model/prices.hpp"
#include "util/mathlib.hpp"

namespace navigateTrade {
namespace {

// Rounds up, so 61 seconds at 60 a step take 2. The step must be above 0, which speedUpNeed checks
// first.
int64_t ceilDiv(int64_t amount, int64_t step) { return amount <= 0 ? 0 : (amount + step - 1) / step; }

// The stamps share the arrows' bounds: above 20%, above 10%, and the rest.
std::string stampOf(int arrows) {
  const std::string dir = "assets/image/scene2/trade/tip/";
  if (arrows == 3) return dir + "cn_tip2.png";
  if (arrows == 2) return dir + "cn_tip3.png";
  return dir + "cn_tip4.png";
}

}  // namespace

int64_t buyLimit(int64_t stock, double money, double price) {
  // Written as a negation so that NaN also lands here; without a usable price the stock alone
  // limits.
  if (!(price > 0)) return std::max<int64_t>(stock, 0);
  const int64_t affordable = mathlib::wholeOf(std::floor(std::max(money, 0.0) / price));
  return std::max<int64_t>(std::min(stock, affordable), 0);
}

double saleProfit(int64_t quantity, double price, double totalCost, int64_t count) {
  if (count == 0) return 0;
  const auto q = static_cast<double>(quantity);
  return floorTwo(q * price - q * totalCost / static_cast<double>(count));
}

int profitArrows(double percent) {
  // The bounds are strict: exactly 20 gives 2 arrows, exactly 10 gives 1.
  if (percent > 20) return 3;
  if (percent > 10) return 2;
  return percent > 0 ? 1 : 0;
}

int profitArrows(const StoreRow& row, const std::map<int, double>& prices) {
  if (const auto profit = profitOf(row, prices)) return profitArrows(keepTwo(*profit).value);
  // No profit figure but a known price means the row cost nothing.
  return prices.contains(row.goodsID) ? 3 : 0;
}

std::string saleStamp(double percent) { return stampOf(profitArrows(percent)); }

std::string saleStamp(const StoreRow& row, const std::map<int, double>& prices) {
  return stampOf(profitArrows(row, prices));
}

SpeedUpNeed speedUpNeed(int64_t secondsLeft, int64_t fullSeconds, int64_t step, int64_t owned) {
  if (step <= 0) return {};
  const int64_t full = ceilDiv(fullSeconds, step);
  const int64_t needed = std::min(ceilDiv(secondsLeft, step), full);
  return {needed, needed < owned ? needed : owned};
}

}  // namespace navigateTrade
