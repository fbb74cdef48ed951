#pragma once

#include <array>

#include "scene/shared/packs/packRow.hpp"

namespace limitWelfare {

enum class Tab { timed = 1, weekly = 2, monthly = 3 };

constexpr std::array allTabs{Tab::timed, Tab::weekly, Tab::monthly};
constexpr int numberOf(Tab tab) { return static_cast<int>(tab); }
// As the layout names the tab's lines.
constexpr const char* nameOf(Tab tab) {
  return tab == Tab::timed ? "timed" : tab == Tab::weekly ? "weekly" : "monthly";
}
constexpr int hiddenGroup = 3;  // an `addType`

// A pack on offer, with the window in which this player may buy it.
struct Offer : GiftPack {
  Tab tab = Tab::timed;
  bool isTriggerGift = false;

  packs::Kind kind() const { return packs::Kind{numberOf(tab) - 1}; }
  int purchasesLeft() const { return packs::purchasesLeft(kind(), *this); }
  bool costsMoney() const { return tab == Tab::timed || isRmbGift; }
  bool isFree() const { return !costsMoney() && curCost == 0; }
  bool isFreeToTake() const;
};

struct Offers {
  std::vector<Offer> all;      // in the tables' order
  int64_t iMaxCondition = -1;  // the largest recharge that unlocked one of them

  // Also raises the stored dot of every tab with an offer that is new to the player.
  static Offers now();

  bool isOpen(Tab tab) const;
  // As listed: by group, and sold-out packs last.
  std::vector<Offer> sorted(Tab tab) const;
};

// {"isRed", gift id and end time: end time ...}
Value& redRecord(Tab tab);

// The hidden packs that were shown today.
void forgetEarlierReveals();
// False when it has been revealed today already.
bool reveal(int giftID);

}  // namespace limitWelfare
