#pragma once

#include "platform/display/node.hpp"

namespace gUI {

struct PictureGuide {
  int page = 0;    // how many pictures
  int start = 0;   // the number before the first
  Node guideMask;  // removed at the end
  Node group;      // the stage when none is given
  Callback onComplete;
};
// Pictures that the player taps through.
void createGuide(const PictureGuide& guide);

}  // namespace gUI
