#pragma once

#include "model/skin.hpp"
#include "scene/active/findChouheung/findChouheungViewModel.hpp"

namespace findChouheung {

// What each level pays, and every skin the search can pay. Opening marks it seen for this run.
void showGallery(Node parent, const FindChouheungViewModel& model, Callback onClose);

// The skins' records, highest level first, then by their order; unknown skins and repeats are left out.
std::vector<Skin> sortSkin(const Awards& skins);

}  // namespace findChouheung
