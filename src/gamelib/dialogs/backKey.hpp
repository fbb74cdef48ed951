#pragma once

#include "platform/display/node.hpp"

// What kind of view holds the back key. Panels inside an activity count up from 5.
namespace backIndex {

constexpr int none = 0;   // the view leaves the key to what lies beneath
constexpr int next = -1;  // one more than the view beneath
constexpr int login = 1, home = 2, map = 3, activity = 4;
constexpr int customOption = 1000, share = 1001, itemFrame = 1002, rules = 1008, rename = 1009;
constexpr int recordList = 1012, awardBox = 1013, successBox = 1014, allianceCard = 1019;
constexpr int timedMessage = 1102, chatPopup = 1156;
constexpr int textOption = 2001, detail = 2003, playerCard = 2012, blackList = 2015, invitation = 2016;

}  // namespace backIndex

// The back key belongs to the frontmost view that asked for it and is still in sight. However a view goes,
// the key returns to the one beneath, so no close button has to restore anything.
namespace gUI {

// `onBack` should remove or hide `owner`. A second call for the same owner replaces the first.
void sceneJump(Node owner, int index, Callback onBack);
// For a view that stays in sight without the key.
void releaseBackKey(Node owner);
bool holdsBackKey(Node owner);
// One press of the key.
void returnGuge();

int curSceneIndex();
// Whether a view in sight holds the key, or it is left to the base.
bool isBackKeyHeld();
// The index while no view holds the key: login, home or map.
void setBaseSceneIndex(int index);

}  // namespace gUI
