#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/country/model/countryViewModel.hpp"

namespace country {

// The monarch's own fief: the court of ministers, the header, news and notices. Its panels open over the
// scene's view group or the court itself, and read the model.
struct Court {
  Node view;
  Prefab main;
  CountryViewModel& model;
};

// A piece of the court's layout, which its panels and the members' edicts share.
PrefabModule courtLayout();
Prefab courtPiece(std::string_view builder, const Value& with = {});

// Builds the court in the view group and gives its layout; the scene wires the way out from its top bar.
// `openFiefList` puts the fief list over it, with what follows its closing.
Prefab showMyFief(Node view, CountryViewModel& model, Fn<void(Callback onClose)> openFiefList);

}  // namespace country
