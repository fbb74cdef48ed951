#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/country/model/countryViewModel.hpp"

namespace country {

// The player's own fief as the first tab of the fief list shows it.
void createMyCountryTab(Node content, CountryViewModel& model);

}  // namespace country
