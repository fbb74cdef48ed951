#pragma once

#include "scene/active/raiseArmy/screens/pieces.hpp"

namespace raiseArmy {

struct CommanderOptions {
  int iOpenIndex = 1;  // 1 the pay missions, 2 recruiting
};

// Opened in the answer of the commander request. It closes once the entry answer has been asked again.
void showCommanderView(Node view, RaiseArmyViewModel& model, const CommanderOptions& options);

}  // namespace raiseArmy
