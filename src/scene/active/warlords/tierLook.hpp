#pragma once

#include "scene/active/warlords/warlordsViewModel.hpp"

namespace warlords {

// What one column of a tier shows.
struct Column {
  enum class Kind { nothing, text, claim, stamp };
  Kind kind = Kind::nothing;
  std::string text;  // beside a claim button, the count below it

  bool operator==(const Column&) const = default;
};

struct TierLook {
  Column leader, member;
  bool isReached = false;
  int64_t claims = 0, cap = 0;
};

TierLook lookOf(const WarlordsViewModel& model, const Tier& tier);
bool isClaimable(const TierLook& look);

// A claim the client refuses by itself; its toast, or "" when the request may go.
std::string claimRefusal(const WarlordsViewModel& model, const TierLook& look);

}  // namespace warlords
