#pragma once

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"

namespace raiseArmy {

struct RevealOptions {
  Node parent;
  double maskAlpha = 0.5;
  Prefab frame;  // its "_scrollView" takes the cards, two to a row
  int count = 0;
  double rowStep = 0;
  // Card `at` (from 0) into its slot: played as it comes, or shown at once when the player skips.
  Fn<void(Node slot, int at, bool isSkipped)> addCard;
  Callback onClose;
};

// The cards come one by one. A tap before the last shows the rest at once; the next tap, or the first once
// all are in, closes it.
Popup showReveal(const RevealOptions& options);

}  // namespace raiseArmy
