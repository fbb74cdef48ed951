#pragma once

#include "scene/active/yingtianAc/screens/academy.hpp"

namespace yingtianAc {

// Plays the story part the model holds; `onEnd` runs when the player taps past a last page without answers.
void openEventDialog(const Academy& academy, Callback onEnd = {});

// The outcome of a direct answer, as `storyAward` holds it.
void showEventOver(const Academy& academy);

}  // namespace yingtianAc
