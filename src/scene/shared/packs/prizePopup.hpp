#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "model/award.hpp"

namespace packs {

// The prizes of a draw, four to a row. A tap on the mask closes it.
Popup showPrizePopup(Node parent, const std::string& title, const Awards& prizes);

}  // namespace packs
