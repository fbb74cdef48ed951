#pragma once

#include "scene/active/country/screens/court.hpp"

namespace country {

// The monarch's menu: information, members, officials, welfare, the fief list, dissolving. The court's
// header is drawn again as the information and welfare close, its figures as the officials do, and both as
// the fief list over it does.
void showFiefManagement(Court& court, Fn<void(Callback onClose)> openFiefList, Callback redrawHeader,
                        Callback rebuildFigures);

}  // namespace country
