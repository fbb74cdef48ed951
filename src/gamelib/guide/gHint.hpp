#pragma once

#include <vector>

#include "platform/display/node.hpp"

// Points, once, to each feature that has become available (the client table `sceneUnlockConfig`).
namespace gHint {

// After login: reads what has been pointed to from the player record.
void init();

// The features whose buildings stand at home, and on the map.
std::vector<int> homeFeatures();
std::vector<int> mapFeatures();

struct HintOptions {
  Node parent;                         // the stage when none is given
  Fn<void(int featureID)> onReported;  // when the server has recorded it
  Callback funFnish;                   // when it is tapped away; at once when nothing is due
};
// Puts the first due feature in the spotlight.
void checkTrigger(const std::vector<int>& featureIDs, const HintOptions& options = {});
// Announces the first due feature in a pop-up.
void checkTrigger2(const std::vector<int>& featureIDs, Fn<void(int featureID)> onShown = {});

}  // namespace gHint
