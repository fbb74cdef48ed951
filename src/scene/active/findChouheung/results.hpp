#pragma once

#include "scene/active/findChouheung/findChouheungViewModel.hpp"

namespace findChouheung {

// After an own reveal of the slot; the target runs the pick-a-figure show. Closing shows the held-back skins.
void showRevealPopup(Node parent, const FindChouheungViewModel& model, int slot, Callback onClose);
// Another player's find, at the start of the next round.
void showFoundPopup(Node parent, const Notice& find, Callback listener);
// Deals one card per beauty of a reveal of ten.
void showTenPopup(Node parent, const FindChouheungViewModel& model, const Awards& combined);

}  // namespace findChouheung
