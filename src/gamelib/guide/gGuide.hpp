#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/node.hpp"

// The tutorial: one fixed sequence of steps (the client table `guideSteps`). A screen shows the steps it
// hosts with `checkTrigger`, and the control in the spotlight completes its step with `checkRun`.
namespace gGuide {

// The steps that other code knows by name.
namespace step {
constexpr int steward = 1, goOut = 17, goHome = 23, afterPictures = 31, openQuest = 34, doQuest = 35;
constexpr int finished = -1, ended = 41;
}  // namespace step

// Once after login, with a step id or with the value that was reported for it. None counts as an id that no
// step has.
void setHadDoneGuideID(std::optional<int> lastDone);
// 0 before the progress is set.
int guideID();
// The last completed step that was reported.
int lastSpID();
// Whether a step is current, on screen or not.
bool isRunning();

// Shows the current step if it is one of these.
void checkTrigger(const std::vector<int>& stepIDs);
// Completes the current step if it is one of these. `then` runs either way, and at once: before the advance
// of a step that is reported.
bool checkRun(const std::vector<int>& stepIDs, Fn<void(bool wasCurrent)> then = {});

// Triggers the steps that the table gives to this scene, now and whenever one becomes current.
void host(Node view, std::string_view sceneName);

// Takes away whatever is on screen; the progress stays.
void clear();

}  // namespace gGuide
