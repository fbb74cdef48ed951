#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "scene/active/areaHorseRace/areaHorseRaceViewModel.hpp"
#include "scene/shared/boss/rankPanels.hpp"
#include "scene/shared/boss/shopPanel.hpp"

namespace areaHorseRace {

// The activity's layout, for the places and pictures that code reads from it.
PrefabModule layout();
Prefab createPiece(std::string_view builder, const Value& with = {});

using ModelHandle = std::shared_ptr<AreaHorseRaceViewModel>;

// The team area: the team view, or the three ways into a team. It is built again on each change of the team
// that the model announces; `rebuild` does it where a panel closes without one: the applications, which
// note their dot on the model themselves, and a race.
void buildTeamArea(Node view, const ModelHandle& model, Node area, const Callback& rebuild);
// The shop of speed props, the warehouse of those held, and the exchange of points.
boss::ShopOptions raceShopOptions(Node view, const ModelHandle& model);
void showRaceShop(Node view, const ModelHandle& model);
// Speed props and packs for silver or gold; a purchase drops each prop from its icon into `effects`.
boss::ShopTab raceShopTab(ModelHandle model, Node effects);
// The box of the whole ranking of teams.
boss::RankListLook teamListLook();
// A pair of tier rows, of kinds 1 and 2 in either order, as one card.
boss::TierCardOptions tierCard(const TierRow& first, const TierRow& second);
// The team reward tiers with their phase strip; `closed` runs when they close.
void showTeamRewards(Node view, const ModelHandle& model, Callback closed);
// One race, or the trial, over the main screen in `view`. `closed` runs when it goes, by its result or
// because the race cannot count.
void openRace(Node view, const ModelHandle& model, Callback closed);

}  // namespace areaHorseRace
