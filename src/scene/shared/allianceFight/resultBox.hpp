#pragma once

#include "scene/shared/allianceFight/war.hpp"

namespace allianceFight {

struct ResultWords {
  bool isWon = false;
  std::string headline, enemy;  // the enemy's name follows a won headline
  std::string total;            // "+1", "+0", "-1" ...
  bool isLowered = false;       // an unfought battle: no buttons, and the texts 50 points lower
};

// What the result box says of the war's battle for an outcome.
ResultWords resultWords(const War& war, allianceFight::Outcome outcome);

// The box, in `layer`, at its resting place; the caller slides it in and adds the buttons.
Node buildResultBox(Node layer, const War& war, allianceFight::Outcome outcome);

}  // namespace allianceFight
