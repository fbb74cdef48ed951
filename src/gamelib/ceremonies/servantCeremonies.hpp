#pragma once

#include <optional>

#include "gamelib/dialogs/popup.hpp"

struct Servant;

namespace gUI {

// Works through `unLockServantList`: each servant offers his service, then each is recruited. With an empty
// queue nothing is shown, and `onDone` runs only when `showTitle` is false.
Node showUnLockServant(bool showTitle = true, Callback onDone = {}, bool isPlayAfter = false);

struct RecruitOptions {
  Callback onComplete;
  bool showTitle = false;
  int bookID = 0;  // a book that he has just gained
  Node gIcon;      // flies into that book
};
Popup showRecruitingEffect(const Servant& servant, const RecruitOptions& options = {});

// A set's bonus has risen. A set with fixed members counts its own level. `isPlay` is left false unless
// `isPlayAfter`, which defaults to what it was.
Popup upgradeHalo(int setTag, int level, int servantID, std::optional<bool> isPlayAfter = {});
// The tag of the set that servants of this type make up.
std::optional<int> haloTagOf(int servantType);

}  // namespace gUI
