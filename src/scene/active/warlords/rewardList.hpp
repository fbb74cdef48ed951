#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/warlords/tierLook.hpp"

namespace warlords {

// The tiers of rewards, with their claims. Owned by the main layout.
class RewardList {
 public:
  RewardList(WarlordsViewModel& model, Prefab root, Node view, Callback refillNamePanel)
      : model_(model), root_(root), view_(view), refillNamePanel_(std::move(refillNamePanel)) {}

  void refresh();
  // Once, on entry: to the first tier whose claim button was live when the list was first built.
  void scrollToFirstClaimable() const;

 private:
  void buildTier(Node content, const Tier& tier, size_t index);
  void fillColumn(Prefab item, const Column& column, bool isLeaderSide, const Tier& tier,
                  const TierLook& look);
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
};

}  // namespace warlords
