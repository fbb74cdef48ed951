#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/country/countryViewModel.hpp"

namespace country {

// The monarch's own fief: the court of ministers, the header, news and notices. Its panels reach it here.
struct Court {
  Node view;  // the scene's view group
  Prefab main;
  CountryViewModel& model;
  Fn<void(Callback onClose)> openFiefList;  // the fief list over the court
  Callback refreshBaseInfo, refrePersonFun, refreshMinisterBubbles;
  Fn<void(int64_t gained)> playWealthGain;
};

// A piece of the court's layout, which its panels and the members' edicts share.
Prefab courtPiece(std::string_view builder, const Value& with = {});

// Builds the court in the view group; the scene wires the way out from its top bar.
Court& showMyFief(Node view, CountryViewModel& model, Fn<void(Callback)> openFiefList);

}  // namespace country
