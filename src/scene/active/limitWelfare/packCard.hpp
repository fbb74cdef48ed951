#pragma once

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "scene/active/limitWelfare/limitWelfareViewModel.hpp"

namespace limitWelfare {

// The activity's one layout module, whose `vars` also name the places that code computes.
inline PrefabModule welfareFabs() { return gFabsMgr("active.limitWelfareView.limitWelfareViewFabs"); }

inline Prefab build(std::string_view builder, const Value& with = {}) {
  return welfareFabs().create(builder, with);
}

// One pack with its price and buy button. It hangs from the origin of `holder`, which owns it.
class PackCard {
 public:
  PackCard(Node holder, Offer offer, Node screen, LimitWelfareViewModel& model);

  double height() const { return height_; }
  // A dead handle on a card that has none.
  Node highlight() const { return root_.f("imgHighlight"); }

 private:
  void rebuild();
  void createSkinCard(int skinID);
  void createPlainCard();
  // Gives the discount, in tenths of the former price.
  std::optional<double> addPrice() const;
  void addBadge(std::optional<double> discount) const;
  void bindSale();
  void update() const;
  const char* whyNotForSale() const;
  void buy();
  void celebrate();

  Node holder_;
  Offer offer_;
  Node screen_;
  LimitWelfareViewModel& model_;
  Prefab root_, sale_;
  gUI::AwardGrid icons_;
  double height_ = 0;
};

}  // namespace limitWelfare
