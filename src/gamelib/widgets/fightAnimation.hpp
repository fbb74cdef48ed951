#pragma once

#include "platform/display/node.hpp"

namespace gUI {

struct FightOptions {
  Node group = stage();
  Node myObj, enemyObj;
  int64_t hurtValue = 0;
  Callback onHurt, onEnded;
  bool isJump = true;    // the attacker leaps back before he strikes
  Millis time = 1000ms;  // the rise of the damage number
  Millis time1 = 500ms;  // the wind-up
  Millis time2 = 100ms;  // the blow
};

// One figure strikes the other. The screen takes no touches until the damage number has risen.
Node createFightAnimation(const FightOptions& options);

}  // namespace gUI
