#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/battleRank/battleRankViewModel.hpp"
#include "scene/shared/team/panels.hpp"

namespace battleRank {

using Model = std::shared_ptr<BattleRankViewModel>;

// A change that the team panels make is announced by the model, and the main screen redraws on it.
inline team::Host teamHost(const Model& model, Node view) {
  return {model, view, [model] { model->announceTeam(); }};
}

inline PrefabModule fabs() { return gFabsMgr("active.battleRankView.battleRankFabs"); }

inline Prefab createPiece(std::string_view builder, const Value& with = {}) {
  return fabs().create(builder, with);
}

using SelectBoard = Fn<void(Board)>;

// Works the tabs "_tabTeam" and "_tabPersonal", and gives the function that selects one.
SelectBoard connectTabs(Prefab root, SelectBoard show);
// The top five of both boards, with the count-downs of the team time and the settlement. `view` takes the
// pop-ups.
SelectBoard addMainRank(const Model& model, Node view, Node parent);
// Refuses during the settlement.
void showRankList(const Model& model, Node view, Board board, Node parent, Callback onClose = {});
void showDetails(const Model& model, Node view, Callback onClose);
// The award tabs' lists of tiers, centred on their origin.
Node createPersonalTiers(const AwardTiers& tiers);
Node createTeamTiers(const AwardTiers& tiers);

}  // namespace battleRank
