#pragma once

#include <memory>

#include "gamelib/dialogs/popup.hpp"

namespace show {

class ShowViewModel;

// The two award tabs with their phase strips and claims; `onClose` after its back button removed it.
Node createAwardPanel(Node parent, const std::shared_ptr<ShowViewModel>& model, Callback onClose);

// The chance rank, once `reqSupportAwardList` has answered; `onClose` after its close button.
Popup showChanceRankList(Node parent, ShowViewModel& model, Callback onClose);

// The whole rank list of one place, once `reqRankList` for it has answered.
Popup showPlaceRankList(Node parent, const ShowViewModel& model, int placeID);

}  // namespace show
