#pragma once

#include "scene/active/raiseArmy/screens/pieces.hpp"

namespace raiseArmy {

// The full list of the tab (1 players, 2 servers); a tap on a server opens its players.
void showRankListView(Node view, RaiseArmyViewModel& model, int tab);
void showAreaPlayerRank(Node view, const std::vector<PersonalRankRow>& rows);

}  // namespace raiseArmy
