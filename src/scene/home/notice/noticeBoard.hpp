#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/home/entryBar/entryBar.hpp"

namespace gUI {

struct NoticeOptions {
  Node parent;
  EntryBar gActiveIcon;  // fetches the art of a linked draw
};

// `onClosed` runs when the player closes the board, not when a link leaves it. While the board is switched
// off it runs at once, and the handle is dead.
Popup createNotice(Callback onClosed = {}, const NoticeOptions& options = {});
// Whether the board should open by itself: once a login, unless the player has silenced it for today.
bool isNoticeDue();

}  // namespace gUI
