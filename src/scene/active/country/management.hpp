#pragma once

#include "scene/active/country/court.hpp"

namespace country {

// The monarch's menu: information, members, officials, welfare, the fief list, dissolving.
void showFiefManagement(Court& court);

}  // namespace country
