#pragma once

#include "scene/active/country/screens/court.hpp"

namespace country {

// The welfare kinds with their present and next effect, one level bought a tap with the fief's wealth.
void showFiefWelfare(Court& court, Callback onClose);

}  // namespace country
