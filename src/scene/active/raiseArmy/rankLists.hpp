#pragma once

#include "scene/active/raiseArmy/sceneLinks.hpp"

namespace raiseArmy {

// The full list of the tab (1 players, 2 servers); a tap on a server opens its players.
void showRankListView(const Links& links, int tab);
void showAreaPlayerRank(const Links& links, const std::vector<PersonalRankRow>& rows);

}  // namespace raiseArmy
