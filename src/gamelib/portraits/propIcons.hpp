#pragma once

#include <optional>

#include "platform/display/node.hpp"

namespace propModel {

// The amount is its field "imgNum".
class CountedIcon : public Handle<CountedIcon> {
 public:
  void refresh(int64_t amount) const;
};

// With its gloss, and a corner tag on clothing and on what expires.
Node createIcon(int propID);
// Without an amount, with the number that the player holds.
CountedIcon createIconWithNum(int propID, std::optional<int64_t> amount = {});

}  // namespace propModel
