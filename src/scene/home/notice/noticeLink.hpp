#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/home/entryBar/entryBar.hpp"
#include "scene/home/notice/notices.hpp"

namespace gUI {

// Opens what the notice links to. A link that leads to another view removes `board`.
void followNotice(const PictureNotice& notice, Node board, EntryBar entries);
// The summit's poster, with the dates of its present run written over it.
Popup newNoticePop(const gFileCache::IconSource& poster);

}  // namespace gUI
