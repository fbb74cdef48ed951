#pragma once

#include "scene/active/launchSkin/launches.hpp"

namespace launchSkin {

// The page where the skin is got: one that takes a tab, or a draw that may need its art first.
void goToTarget(const LaunchSkin& skin);

}  // namespace launchSkin
