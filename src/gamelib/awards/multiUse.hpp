#pragma once

#include "gamelib/dialogs/popup.hpp"

struct MultiUseOptions {
  int propID = 0;
  Node parent;
  std::optional<int64_t> maxValue;  // by default all that the player holds
  Fn<void(int64_t count)> listener;
  Callback listenerNoProps;  // in place of the toast when none is held
  // The prop's own limit of one use lowers the offer, where it lies between 5 and the offer.
  bool capsByMultiUse = false;
  int backIndex = backIndex::none;
};

namespace gNewUI {

// A prop's own limit of one use lowers an offer only where it lies between 5 and the offer.
int64_t capByMultiUse(int64_t most, int64_t multiUse);

// Lets the player choose how many of a prop to use.
Popup multiUse(const MultiUseOptions& options);

}  // namespace gNewUI
