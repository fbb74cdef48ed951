#pragma once

#include "scene/active/unionClash/screens/stage.hpp"
#include "scene/shared/yamen/records.hpp"

// The defence log, the foes with revenge, and the search to chase an enemy or protect an ally: the yamen's
// visits dialog in the war's words.
namespace unionClash {

// Once the visits have been asked for.
Node createOpponentLists(Stage* stage, const Model& model);

// The sentence of a visit to a city of the own coalition, as rich text.
std::string defenceSentence(const UnionClashViewModel& model, const yamen::DefendRow& row);
// "对战信息：" with the city that lost hit points, and how a chase counted.
std::string defenceFoot(const UnionClashViewModel& model, const yamen::DefendRow& row);

}  // namespace unionClash
