#pragma once

#include <string>

#include "model/switches.hpp"

namespace multiNewListRank {

// Which generation of the server runs a contest; it decides the request codes.
enum class Family { classic, newActivity, newYamen, alliance, allianceYamen };

// Where a contest is played.
enum class Venue { front, areaYamen, newAreaYamen, capital, summit };

struct ContestType {
  int smallType = 0;
  Family family = Family::classic;
  Venue venue = Venue::front;
  Switch Switches::* gate = nullptr;
  const char* rowArt = "";
  const char* buttonArt = "";
  const char* pairCode = nullptr;  // the entry request of the first two-server races

  bool isAlliance() const { return family == Family::alliance || family == Family::allianceYamen; }
  bool isYamen() const { return venue == Venue::areaYamen || venue == Venue::newAreaYamen; }
};

// An unknown type reads as a classic contest whose `smallType` is 0.
const ContestType& contestType(int smallType);

struct Codes {
  const char *enter, *areaPlayers, *awardList, *rankList, *claim, *allianceList, *allianceClaim;
};

const Codes& codesOf(int smallType);

}  // namespace multiNewListRank
