#pragma once

#include "gamelib/awards/awardGrid.hpp"
#include "scene/active/raiseArmy/screens/pieces.hpp"

namespace raiseArmy {

// Why a tap on a pack's buy button sells nothing, in the order the shop asks; none when it may be bought.
// Its end and limit are judged at `builtAt`, when the card was made.
const char* whyNotForSale(const GiftPack& pack, bool isShopOpen, int64_t builtAt, int bought, int vipLV);

// One pack: its awards, price, limit and buy button. Lies downward from its top centre.
class ShopCard {
 public:
  struct Host {
    Node view;
    RaiseArmyViewModel& model;
    Fn<bool()> isShopOpen;
  };
  ShopCard(Prefab card, GiftPack pack, Host host);
  static double heightOf(const GiftPack& pack);

 private:
  void buy() const;
  void celebrate() const;

  const Prefab card_;
  const GiftPack pack_;
  const Host host_;
  const int64_t builtAt_;
  gUI::AwardGrid icons_;
};

}  // namespace raiseArmy
