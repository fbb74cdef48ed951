#pragma once

#include "platform/display/node.hpp"

namespace gUI {

struct MainMissionOptions {
  Callback onClaimed;  // when the claim's answer is in
  Callback onClosed;   // when the player has closed the pop-up
  Callback createCongratulations;
};

// The small panel of the present main quest. Its pop-up opens in `parent` too.
Node mainMission(Node parent, const MainMissionOptions& options = {});
Node showAllQuestsDone();

}  // namespace gUI
