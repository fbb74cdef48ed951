#pragma once

#include "gamelib/dialogs/popup.hpp"

// Good news in a box.
namespace gUI {

Node VIPUp(int preVipLV, int curVipLV);
// A feature has become available. An unknown one is logged and shows nothing.
Popup touchGongnengClear(int featureID);
// A gift code has been exchanged; one at a time.
void gooToast();
Popup createRechargBack(int64_t rechregeNum = 6480, int64_t awardNum = 6480);

}  // namespace gUI
