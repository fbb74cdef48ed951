#pragma once

#include "platform/display/node.hpp"

// Paid packs that come to the player unasked.
namespace gUI {

// What the player has just run short of.
enum class GiftTrigger { nobleRank = 1, battleOrder = 2, silver = 3 };
// The group is filled once the server has recorded the offer, and stays empty when none is due. A dead handle
// while the offers are switched off.
Node triggerGift(GiftTrigger trigger, Node parentGroup = {});

struct HiddenGift {
  enum class Kind { announcement = 1, invitation = 2 };  // an invitation offers to go to the packs

  Kind iTriggerType = Kind::announcement;
  int64_t iCondition = 0;  // the recharge that unlocked it
  Node parent;
  Callback onComplete;  // when it is closed
};
Node hideGift(const HiddenGift& gift);

}  // namespace gUI
