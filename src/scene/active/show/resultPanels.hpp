#pragma once

#include "gamelib/dialogs/popup.hpp"

namespace show {

class ShowViewModel;

// What the award panel borrows from the ceremony.
struct CeremonyHooks {
  // The own-result card in its claim form; `done` once it has played, and the panel then removes the card.
  Fn<Node(Node parent, Callback done)> ownResultClaim;
  // The result scroll of all places.
  Fn<void(Node parent)> showResultList;
};

// The two award tabs with their phase strips and claims; `onClose` after its back button removed it.
Node createAwardPanel(Node parent, ShowViewModel& model, const CeremonyHooks& ceremony, Callback onClose);

// The chance rank, once `reqSupportAwardList` has answered; `onClose` after its close button.
Popup showChanceRankList(Node parent, ShowViewModel& model, Callback onClose);

// The whole rank list of one place, once `reqRankList` for it has answered.
Popup showPlaceRankList(Node parent, const ShowViewModel& model, int placeID);

}  // namespace show
