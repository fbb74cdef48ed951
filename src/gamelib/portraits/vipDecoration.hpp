#pragma once

#include <map>

#include "platform/display/node.hpp"

namespace gUI {

// Each is named for the VIP level that brings it.
enum class VipDecoration { background = 13, pets = 14, namePlate = 16, scenery = 18 };

// By prop id; a prop is held when its value is above 0.
using VipProps = std::map<int, int>;

struct VipDecorationView {
  Node group;
  bool hasContent = false;
};

VipDecorationView createVip13BgID(VipDecoration kind, const VipProps& vipProps);
// The player's own.
VipDecorationView createVip13BgID(VipDecoration kind);

}  // namespace gUI
