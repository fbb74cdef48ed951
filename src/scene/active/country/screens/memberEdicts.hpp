#pragma once

#include "scene/active/country/model/countryViewModel.hpp"

namespace country {

// A member's edicts from the monarch, each accepted or refused; or the notice of an expulsion or dissolution.
// `onLeave` closes the screen.
void showMemberEdicts(Node view, CountryViewModel& model, Callback onLeave);

}  // namespace country
