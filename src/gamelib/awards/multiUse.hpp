#pragma once

#include "gamelib/dialogs/popup.hpp"

struct MultiUseOptions {
  int propID = 0;
  Node parent;
  std::optional<int64_t> maxValue;  // by default all that the player holds
  Fn<void(int64_t count)> listener;
  Callback listenerNoProps;  // in place of the toast when none is held
};

namespace gNewUI {

// Lets the player choose how many of a prop to use.
Popup multiUse(const MultiUseOptions& options);

}  // namespace gNewUI
