#pragma once

#include "scene/active/raiseArmy/sceneLinks.hpp"

namespace raiseArmy {

struct CommanderOptions {
  int iOpenIndex = 1;   // 1 the pay missions, 2 recruiting
  Callback onComplete;  // after the main data has been reloaded
};

// Opened in the answer of the commander request.
void showCommanderView(const Links& links, const CommanderOptions& options);

}  // namespace raiseArmy
