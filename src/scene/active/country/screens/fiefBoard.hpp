#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/country/model/countryViewModel.hpp"

namespace country {

// The fiefs by members, the default fief first, with the change of fief. Its notices go over `screen`, which
// outlives the tab; `toMyFief` selects the first tab.
void createCountryRankTab(Node content, Node screen, CountryViewModel& model, Callback toMyFief);

}  // namespace country
