#pragma once

#include "scene/shared/boss/rankPanels.hpp"

namespace areaRootDemon {

// What each enemy pays when it is killed, one card an entry of the kill awards.
boss::RewardsTab killPreviewTab();

}  // namespace areaRootDemon
