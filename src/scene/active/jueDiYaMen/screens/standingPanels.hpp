#pragma once

#include "scene/active/jueDiYaMen/rules/rows.hpp"
#include "scene/active/jueDiYaMen/screens/stage.hpp"

// The views that tell a participant where he stands: over the map, and in the own-alliance view.
namespace jueDiYaMen {

// Six hexadecimal digits of a row or alliance state.
const char* stateColor(RowState state);
// The same in the own alliance's panel, which the second release colours apart; its member rows, not the
// own row under them, also lose the risk colour once the contest is decided.
const char* infoPanelColor(const JueDiYaMenViewModel& model, RowState state, bool isMember);

// The hint over the map while nothing can be fought; not yet inserted.
Node createWaitPopup(const std::string& showToast);
// The own rank and score with the coming elimination; a tap on the mask takes it away.
Node createRankStatePopup(Node parent, JueDiYaMenViewModel& model);
Node createOutStatePopup(Node parent, const JueDiYaMenViewModel& model);

// The own alliance's rank, survivors and members, with the own row under them. Empties `parent` first.
Node createAllianceStatePanel(Node parent, const JueDiYaMenViewModel& model);
// How the player and the alliance stand while the rounds run.
void createPersonStatePanel(Node parent, const JueDiYaMenViewModel& model);
// The final places once the contest is decided.
Node createFinalRankPanel(Node parent, const JueDiYaMenViewModel& model);

}  // namespace jueDiYaMen
