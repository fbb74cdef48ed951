#pragma once

#include "scene/active/yingtianAc/screens/academy.hpp"

namespace yingtianAc {

// The academy's tasks, which pay action points; over the states fetched when the main view was built.
void showMissionPanel(const Academy& academy, Callback onClose);

}  // namespace yingtianAc
