#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/country/model/countryViewModel.hpp"

namespace country {

// The form that spends a founding prop on a fief of the player's own. While the declaration is typed the
// whole `screen` rises clear of the keyboard. `onFounded` runs once the model holds the new fief.
void createCountryFoundTab(Node content, Node screen, CountryViewModel& model, Callback onFounded);

}  // namespace country
