#pragma once

#include "gamelib/dialogs/popup.hpp"

namespace show {

struct SupportResult;

// The awards and the score of one support; a tap on the mask closes it and then calls `onClosed`.
Popup createSupportAwardView(Node parent, const SupportResult& result, Callback onClosed);

}  // namespace show
