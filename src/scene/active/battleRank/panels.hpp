#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/battleRank/battleRankViewModel.hpp"
#include "scene/shared/team/panels.hpp"

namespace battleRank {

// What the panels know of the main screen.
struct Screen {
  std::shared_ptr<BattleRankViewModel> model;
  Node view;
  Callback refreshTeam;

  team::Host teamHost() const { return {model, view, refreshTeam}; }
};

inline Prefab createPiece(std::string_view builder, const Value& with = {}) {
  return gFabsMgr("active.battleRankView.battleRankFabs").create(builder, with);
}

using SelectBoard = Fn<void(Board)>;

// Works the tabs "_tabTeam" and "_tabPersonal", and gives the function that selects one.
SelectBoard connectTabs(Prefab root, SelectBoard show);
// The top five of both boards, with the count-downs of the team time and the settlement.
SelectBoard addMainRank(const Screen& screen, Node parent);
// Refuses during the settlement.
void showRankList(const Screen& screen, Board board, Node parent, Callback onClose = {});
void showDetails(const Screen& screen, Callback onClose);
// The award tabs' lists of tiers, centred on their origin.
Node createPersonalTiers(const AwardTiers& tiers);
Node createTeamTiers(const AwardTiers& tiers);

}  // namespace battleRank
