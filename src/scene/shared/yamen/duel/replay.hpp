#pragma once

#include <optional>

#include "scene/shared/yamen/duel/fightEnd.hpp"
#include "scene/shared/yamen/records.hpp"

// The replay of one duel from the server's seed, and of the duels of a protect chain one after another.
namespace yamen {

struct ReplayArgs {
  // A normal duel: it ended the visit. A protect duel: false when the protectors beat the visiting servant.
  bool isOver = false;
  bool isNext = false;  // another protect duel follows
  yamen::ProtectIntro tInfo;
  Callback onComplete;          // after a won protect chain
  Callback protectEndListener;  // after a lost one
  FightEndView createFightEndView;
  // After the end view of a normal duel: (isOver, timedOut).
  Fn<void(bool, bool)> createFightEndListener;
  FightEndParams createFightEndParams;
};

// In the court's group; the caller may move it.
Node fightAnimations(const Court& court, ReplayArgs args);

}  // namespace yamen
