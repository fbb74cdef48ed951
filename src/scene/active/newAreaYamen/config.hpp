#pragma once

#include "model/switches.hpp"

// The contests that the cross-server yamen scene plays.
namespace newAreaYamen {

constexpr int crossServer = 409, twoServer = 233, alliance = 443, summitYamen = 223;

struct Contest {
  int activeType = crossServer;
  Switch Switches::* oneKey = nullptr;  // the switch of the one-key fight
  const char* chaseKey = "";            // of the local list of chased players
  const char* protectKey = "";
  bool usesAllianceCodes = false;
};

// An unknown type reads as the cross-server contest.
const Contest& contestOf(int activeType);
bool isSummit(int activeType);

}  // namespace newAreaYamen
