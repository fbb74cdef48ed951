#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "scene/active/areaHorseRace/areaHorseRaceViewModel.hpp"
#include "scene/shared/boss/rankPanels.hpp"
#include "scene/shared/boss/shopPanel.hpp"
#include "scene/shared/team/panels.hpp"

namespace areaHorseRace {

Prefab createPiece(std::string_view builder, const Value& with = {});

// What the pieces of the race scene share.
struct Screen {
  std::shared_ptr<AreaHorseRaceViewModel> model;
  Node view;
  Callback rebuildTeam;  // safe once the scene has gone

  team::Host teamHost() const { return {model, view, rebuildTeam}; }
};

// The team area: the team view, or the three ways into a team.
void buildTeamArea(const Screen& screen, Node area);
// The shop of speed props, the warehouse of those held, and the exchange of points.
boss::ShopOptions raceShopOptions(const Screen& screen);
void showRaceShop(const Screen& screen);
// Speed props and packs for silver or gold; a purchase drops each prop from its icon into `effects`.
boss::ShopTab raceShopTab(std::shared_ptr<AreaHorseRaceViewModel> model, Node effects);
// The box of the whole ranking of teams.
boss::RankListLook teamListLook();
// A pair of tier rows, of kinds 1 and 2 in either order, as one card.
boss::TierCardOptions tierCard(const TierRow& first, const TierRow& second);
// The team reward tiers with their phase strip; `closed` runs when they close.
void showTeamRewards(const Screen& screen, Callback closed);
// One race, or the trial, over the main screen. `done` runs when its result closes; a race that cannot count
// rebuilds the team area instead.
void openRace(const Screen& screen, Callback done);

}  // namespace areaHorseRace
