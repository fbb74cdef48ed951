#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/trial/trialViewModel.hpp"

namespace trial {

// The tasks that pay hearing charges; `onClose` re-reads the screen's dots.
Popup showMissionPanel(Node parent, TrialViewModel& model, Callback onClose);

// One line of the award float: charges and reputation by name, the rest as the award's own.
std::string floatText(const Award& award);
// The same as markup: green from 0 up, red below.
std::string floatMarkup(const Award& award);

}  // namespace trial
