#pragma once

#include <cstdint>
#include <string>

// What the siege's shop reckons of a pack. Nothing here draws.
namespace deadRising {

// The amount times (bought × step + 1), or the amount alone when that factor is not above 0.
int64_t packPrice(int64_t amount, int64_t bought, int64_t step);

// Where a pack row that is not sold here leads.
struct PackLink {
  enum class To { here, recharge, welfare, shop, notice };
  To to = To::here;
  std::string caption;
  // The new-style button art that the link's button wears.
  enum class Button { plain = 3, welfare = 4 };
  int welfareTab = 0;  // the limited-welfare gift tab
  Button button = Button::plain;
};
PackLink packLink(int rowKind);

}  // namespace deadRising
