#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/chuHanBattle/screens/rankPanel.hpp"
#include "scene/shared/yamen/court.hpp"

namespace chuHanBattle {

// Every general by the round's line, with challenges and chases on the enemy's living ones, and the players
// by damage caused. `onVisit` opens the pre-fight screen once a visit from here has started.
Popup showGeneralRank(Node layer, const yamen::Court& court, Model model, RankTab tab, Callback onVisit);

}  // namespace chuHanBattle
