#pragma once

#include "scene/active/unionClash/rules/rows.hpp"
#include "scene/active/unionClash/screens/stage.hpp"

// One city, or one coalition's cities, in a popup over the war's screen.
namespace unionClash {

// After its details have been asked: a box for another coalition's city, a page for one of the own.
Node openCityDetail(Stage* stage, const Model& model, CityPlace place);
// Who dealt how much damage to the fallen city whose details are open.
Node createHurtRankView(Stage* stage, const Model& model);
Node createCoalitionCitiesView(Stage* stage, const Model& model, int64_t unionID);

struct RuleInputsOfCity {
  bool isImperial = false, isOwnCoalition = false;
  double bloodLimit = 0;  // percent
  int64_t lordExtra = 0, deputyExtra = 0, outBlood = noOutLimit;
};

// The numbered rule lines under a city's defenders.
std::vector<std::string> cityRuleLines(const RuleInputsOfCity& inputs);
// The badge of a defender's office: 1 the commander's, 2 a lord's, 3 a deputy's; 0 none.
int badgeOf(Position position, bool isImperial);

}  // namespace unionClash
