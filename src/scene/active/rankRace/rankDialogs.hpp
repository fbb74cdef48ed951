#pragma once

#include "scene/active/rankRace/rushModel.hpp"

// The rank lists of a race, as the model holds them after `reqPlayerData`.
namespace rankRace {

constexpr const char* raceLayout = "active.rankRace.rankRaceFabs";

void showPlayerRanks(Node parent, int kind, const RaceData& data, Callback onClose);
// With the own alliance's members. An alliance's line opens its members.
void showAllianceRanks(Node parent, int kind, std::shared_ptr<AllianceRankViewModel> model, Callback onClose);

}  // namespace rankRace
