#pragma once

#include "scene/active/country/countryViewModel.hpp"

namespace country {

struct EdictHooks {
  Callback refreshExp;  // the opener's, after each answer taken and once the screen has gone
  Callback onLeave;     // closes the screen
};

// A member's edicts from the monarch, each accepted or refused; or the notice of an expulsion or dissolution.
void showMemberEdicts(Node view, CountryViewModel& model, EdictHooks hooks);

}  // namespace country
