#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "scene/active/trial/trialViewModel.hpp"
#include "scene/shared/story/storyPage.hpp"

namespace trial {

// What the main screen lends a hearing. The screen redraws on what the model announces of it.
struct Court {
  Node view;    // the main view, over which the layers and floats go
  Prefab root;  // the main layout
  // One for the visit: the last background and speaker carry over from case to case.
  std::shared_ptr<story::Player> story;
};

// From the hearing request to the case-result panel.
void startHearing(const Court& court, TrialViewModel& model);
// Plays a case that waits, as the enter reply gave it; `done` once it ends or is broken off.
void playCase(const Court& court, TrialViewModel& model, const Case& heard, Callback done);

// The case-result panel's text.
std::string resultText(int64_t change, const std::string& evaluation);

}  // namespace trial
