/*
 * Prices a repeat purchase and maps a pack row's kind to the place that offers it.
 */
#include "model/deadRising/shopRules.hpp"

#include <algorithm>
#include <array>

#include "util/mathlib.hpp"

namespace deadRising {

int64_t packPrice(int64_t amount, int64_t bought, int64_t step) {
  // After two buys at step 1 the factor is 3, so 100 becomes 300; a first buy pays the plain
  // amount.
  const int64_t factor = mathlib::added(mathlib::scaled(bought, step), 1);
  return factor > 0 ? mathlib::scaled(amount, factor) : amount;
}

PackLink packLink(int rowKind) {
  using To = PackLink::To;
  switch (rowKind) {
    case 1:
    // The default link stays here, with no caption.
    case 3: return {};
    case 5: return {To::recharge, "前往充值"};
    case 2: return {To::welfare, "前往购买", 1, PackLink::Button::welfare};
    case 6: return {To::welfare, "前往购买", 2, PackLink::Button::welfare};
    case 7: return {To::welfare, "前往购买", 3, PackLink::Button::welfare};
    case 4: return {To::shop, "前往购买"};
    default: break;
  }
  // These kinds all end in a notice; the lists only choose its caption.
  constexpr std::array buys{2001, 2002, 6001, 6002, 6003};
  constexpr std::array recharges{3001, 3002, 3003};
  if (std::ranges::find(buys, rowKind) != buys.end()) return {To::notice, "前往购买"};
  if (std::ranges::find(recharges, rowKind) != recharges.end()) return {To::notice, "前往充值"};
  return {To::notice, "前往获得"};
}

}  // namespace deadRising
