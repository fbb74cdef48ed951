#pragma once

#include <string>
#include <vector>

namespace welfareHub {

constexpr int firstVipLevel = 2, lastVipLevel = 20;

struct Tab {
  enum class Kind {
    sign,
    firstCharge,
    monthCard,
    yearCard,
    vip,
    group,
    account,
    miracle,
    unlock,
    service,
    servant
  };

  int id = 0;
  Kind kind = Kind::sign;
  std::string icon;
  int parameter = 1;  // a VIP level, or a servant welfare's id
};

// What the welfare of a VIP level unlocks; 0 is nobody.
struct VipUnlock {
  int servantID = 0, wifeID = 0;
};
VipUnlock vipUnlockFormat(int level);

// The tabs that the player may see, in the order of those ids.
std::vector<Tab> visibleTabs(const std::vector<int>& order, bool hasService);
bool isBeyondVipCap(int level);
bool isFanPageBuild();

}  // namespace welfareHub
