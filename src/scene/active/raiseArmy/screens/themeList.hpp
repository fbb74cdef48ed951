#pragma once

#include "scene/active/raiseArmy/screens/pieces.hpp"

namespace raiseArmy {

// One row per open theme, earliest first; a row's tap enters its theme.
void createListView(Node view, RaiseArmyViewModel& model, Fn<void(int smallType, Callback onLeave)> enter,
                    Callback leave);

// Only the rows that come into sight are built: a theme without its banner gets none.
std::string bannerOf(int smallType);

}  // namespace raiseArmy
