#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/warlords/tierLook.hpp"

namespace warlords {

// The tiers of rewards, with their claims. Owned by the main layout.
class RewardList {
 public:
  RewardList(WarlordsViewModel& model, Prefab root, Node view, Callback refillNamePanel)
      : model_(model), root_(root), view_(view), refillNamePanel_(std::move(refillNamePanel)) {}

  // The tiers as the list shows them: taken from the model after each answer, and after a claim only once
  // its stamp and awards have been shown, so that the struck row stays until then.
  const Value& tiers() const { return tiers_; }
  cui::RowHook tierHook();
  void takeTiers();
  // Once, on entry: to the first tier whose claim button was live when the list was first built.
  void scrollToFirstClaimable() const;

 private:
  Value recordOf(const Tier& tier, size_t index) const;
  void dressTier(Prefab item, const Value& record);
  void armClaim(Prefab item, bool isLeaderSide, const Tier& tier, const TierLook& look);
  void showNextTier(Prefab item);
  void checkMembers();
  void claim(const Tier& tier, Side side, const TierLook& look, Prefab item);
  void afterClaim(const Tier& tier, const Value& reply, Prefab item, Side side);

  WarlordsViewModel& model_;
  Prefab root_;
  Node view_;
  Callback refillNamePanel_;
  std::optional<int> firstClaimable_;
  bool isBuilt_ = false;
  Value tiers_ = Value::list();
  int64_t takes_ = 0;
};

}  // namespace warlords
