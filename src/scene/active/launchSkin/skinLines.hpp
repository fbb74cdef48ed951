#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/launchSkin/launchSkinViewModel.hpp"

namespace launchSkin {

inline PrefabModule fabs() { return gFabsMgr("active.launchSkinView.launchSkinViewFabs"); }
inline Prefab build(std::string_view builder) { return fabs().create(builder); }

struct ItemActions {
  Callback detail, go;
};

// One skin: portrait, name, effect, dates, how to get it and the go button.
Prefab createItem(const LaunchSkin& skin, const LaunchSkinViewModel& model, const ItemActions& actions);

}  // namespace launchSkin
