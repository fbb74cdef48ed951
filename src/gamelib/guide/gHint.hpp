#pragma once

#include <map>
#include <vector>

#include "gamelib/guide/dialogue.hpp"
#include "platform/display/node.hpp"

// Points, once, to each feature that has become available (the client table `sceneUnlockConfig`).
namespace gHint {

namespace feature {
constexpr int wives = 1, children = 2, matchmaker = 3, prison = 4, visits = 5, yamen = 6, feast = 7;
constexpr int alliance = 8, expedition = 9, trade = 10, academy = 11, inLaws = 12, laundry = 13, exile = 14;
constexpr int cabinet = 15, capital = 16, clanHall = 17, sutra = 18;
}  // namespace feature

// After login: reads what has been pointed to from the player record.
void init();

// Whether the player has come far enough for it, pointed to or not.
bool isAvailable(int featureID);

struct HintOptions {
  Node parent;                         // the stage when none is given
  std::map<int, Node> buildings;       // by feature, for those that do not stand where the table says
  Fn<void(int featureID)> onReported;  // when the server has recorded it
  Callback funFnish;                   // when it is tapped away; at once when nothing is due
};
// Puts the first due feature in the spotlight.
void checkTrigger(const std::vector<int>& featureIDs, const HintOptions& options = {});
// Announces the first due feature in a pop-up.
void checkTriggerPopup(const std::vector<int>& featureIDs, Fn<void(int featureID)> onShown = {});

// The tutorial's dialogue, without its voice and under the roof. It stays until `checkRun`.
void dialogue(const gGuide::Action& action, const gGuide::DialogueOptions& options);
// Takes away the dialogue; `then` is always told true.
void checkRun(Fn<void(bool)> then = {});

// Takes away the spotlight and the dialogue, and calls nothing.
void clear();

}  // namespace gHint
