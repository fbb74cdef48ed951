#pragma once

#include "gamelib/dialogs/popup.hpp"

namespace show {

class ShowViewModel;

// Who supported the own entrant, newest as `reqMessage` ordered them.
Popup showMessageList(Node parent, const ShowViewModel& model);
// The new supports that the entry brought, greeting the player; a tap anywhere closes it.
Popup createLeaveMsgView(Node parent, const ShowViewModel& model);

}  // namespace show
