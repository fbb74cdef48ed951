#pragma once

#include <string>

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/show/model/showViewModel.hpp"

namespace show {

// What the popup after a claim says: the outcome kind of a selection claim, or the rank of a chance claim.
struct ClaimCaption {
  AwardKind award = AwardKind::selection;
  int outcomeKind = 0;
  std::string title;  // of the place the child went to
  int64_t rank = 0;
};

std::string claimCaption(const ClaimCaption& caption);

// The claimed awards; they reach the player record as it opens.
Popup showClaimPopup(Node parent, ShowViewModel& model, const ClaimCaption& caption);

}  // namespace show
