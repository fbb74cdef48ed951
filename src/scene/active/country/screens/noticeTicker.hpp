#pragma once

#include "scene/active/country/screens/court.hpp"

namespace country {

// The strip of member notices along the court's bottom edge, and the sheet of all of them that slides up.
void createNoticeTicker(Court& court);

}  // namespace country
