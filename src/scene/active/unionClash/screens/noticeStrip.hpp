#pragma once

#include "scene/active/unionClash/screens/stage.hpp"
#include "scene/shared/yamen/records.hpp"

// The latest visit of the war at the foot of the screen, which opens into every notice and a challenge.
namespace unionClash {

// Into `layer`, anew each time the strip asks.
void showNoticeBar(Node layer, Stage* stage, const Model& model);

// The attacker of a notice: name, city, office, server and number.
std::string attackerLine(const UnionClashViewModel& model, const yamen::NoticeRow& row);
// What the attacker's servant did, as rich text.
std::string actionSentence(const UnionClashViewModel& model, const yamen::NoticeRow& row);

}  // namespace unionClash
