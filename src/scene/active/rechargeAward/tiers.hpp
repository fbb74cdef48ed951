#pragma once

#include "model/award.hpp"

namespace rechargeAward {

struct Tier {
  int64_t threshold = 0;    // yuan, or days; it also names the tier to the server
  bool isChained = false;   // waits for the tier before it
  bool isDaily = false;     // offered outside the event too
  bool isBareGold = false;  // a rebate written as an amount, not as a list
  std::string title;
  Awards awards;

  static Tier from(const Value& row);
};

enum class TierState { ahead, claimable, claimed };

// One event's tiers and how far the player has come. Indices count from 1.
struct Ladder {
  std::vector<Tier> tiers;
  int64_t progress = 0;
  std::vector<int64_t> claimed;

  static Ladder from(std::string_view tableName, const Value& standing);

  int size() const { return static_cast<int>(tiers.size()); }
  const Tier& at(int index) const { return tiers.at(index - 1); }
  // False for an index without a tier.
  bool isClaimed(int index) const;
  TierState state(int index) const;
  bool hasClaimable() const;
};

// Amounts of yuan as the player is shown them.
struct PriceDisplay {
  bool isLocal = false;
  double ratio = 1;
  std::string unit;

  static PriceDisplay current();

  int64_t shown(int64_t yuan) const;
  // "30元"
  std::string daily(int64_t yuan) const;
  // "¥30"
  std::string rebate(int64_t yuan) const;
};

}  // namespace rechargeAward
