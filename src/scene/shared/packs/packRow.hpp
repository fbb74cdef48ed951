#pragma once

#include <optional>

#include "gamelib/purchase/giftPack.hpp"
#include "platform/display/node.hpp"

// What every screen that sells a pack shows and asks.
namespace packs {

// Each kind keeps its own bought counts. The values are the `sType` of an order.
enum class Kind { plain = 0, weekly = 1, monthly = 2 };

int purchasesLeft(Kind kind, const GiftPack& pack);
// The skin that the first skin among the awards unlocks.
std::optional<int> skinAmong(const Awards& awards);
void reportBuyTap(int behaviorID, int giftID);

struct Price {
  std::string now;
  std::string former;  // struck through; none when empty
  double size = 38, discountSize = 48, formerScale = 0.75;
};

// Rightwards from its origin.
Node createPriceLine(const Price& price);
// Empty for 0.
std::string formerPriceText(double preCost);
// Draws a line through a node, in its parent.
void strikeThrough(Node node);

}  // namespace packs
