#pragma once

#include "scene/active/rankRace/rushModel.hpp"

// One race over the list: its award tiers, its conditions and its phase strip. For after `reqPage`.
namespace rankRace {

struct RacePageOptions {
  Node parent;
  int kind = 0;
  Callback onClose;
};

Node openRacePage(std::shared_ptr<AtlistRankViewModel> model, const RacePageOptions& options);
Node openRacePage(std::shared_ptr<AllianceRankViewModel> model, const RacePageOptions& options);

}  // namespace rankRace
