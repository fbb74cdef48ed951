#pragma once

#include "platform/display/node.hpp"

namespace costume {

// The player in the drawn fashion; closing the card runs `onClosed`.
void openFashionCard(Node parent, int fashionID, bool isLimited, Callback onClosed);

// The player with a head: a preview, or the result of a draw when `onClosed` is given.
struct HeadCard {
  int headID = 0, propID = 0;
  bool isLimited = false;
  bool isResult = false;
  Callback onClosed;
};
void openHeadCard(Node parent, const HeadCard& card);

}  // namespace costume
