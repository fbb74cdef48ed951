#pragma once

#include <optional>

#include "gamelib/dialogs/backKey.hpp"
#include "scene/shared/yamen/duel/fightEnd.hpp"

// The screen between an accepted visit and each of its duels.
namespace yamen {

struct PreFightOptions {
  Court court;
  Node parent;        // the court's group when absent; a duel empties it and puts the replay there
  Node reportParent;  // takes the report after a timed-out debate; the court's group when absent
  std::optional<bool> showAttrPanel;  // false opens the buff list at once
  Callback onCompleteBack;            // the close button and the back key; the caller removes the screen
  Callback protectEndListener;
  FightEndView createFightEndView;
  Fn<void(bool isOver, bool timedOut)> createFightEndListener;
  int oneKeySwitch = 0;                 // 1 shows the one-key button
  std::optional<std::string> strScore;  // the score's name in the result boxes; "衙门分数" when absent
  Callback onResultClosed;
  // The back key belongs to the screen only while no ceremony holds the player's `isPlay`.
  int curSceneLv = backIndex::next;
  std::string ownPanel = "createOwnPanel";  // the layout of the player's side
};

Node preFightView(const PreFightOptions& options);

}  // namespace yamen
