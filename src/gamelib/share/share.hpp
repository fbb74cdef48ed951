#pragma once

#include "platform/display/node.hpp"

namespace gUI {

// The share id that needs no link: it starts at once.
constexpr int immediateShareID = 4;

struct ShareOptions {
  int shareID = 1;
  Callback onComplete;  // after a share has been reported
};
// The line "点击分享", ending at x 740; an empty group while the share gift is off.
Node createShareView(const ShareOptions& options = {});

// Sends the player to the store's rating page, once on each device. Variant 1 moves the tags 2 to 6 up by
// two.
void isGameEvaluate(int tag, int variant = 0);

}  // namespace gUI
