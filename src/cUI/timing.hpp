#pragma once

#include "platform/scroll/scrollView.hpp"

namespace gFunc {

// Indices count from 1.
void forEach(Node group, const Fn<void(int index, Node child)>& visit);

// Calls `delayFunc` with 1 to `totalTimes`, a few a step, for as long as `group` exists.
struct SteppedWork {
  Node group;
  Fn<void(int)> delayFunc;
  int totalTimes = 0;
  int doTimes = 1;
  Millis time = 1ms;
  Callback onComplete;
};
// The first step runs at once. Cancelling the task drops the rest.
Task delayToFunc(const SteppedWork& work);

// Brings the item's bottom edge to the view's bottom edge.
struct ItemScroll {
  ScrollView view;
  Node item;
  bool isNoScroll = false;  // jumps there
  Millis delay = 0ms, time = 500ms;
  bool isToTop = false;   // its top edge to the view's top instead
  bool isToDown = false;  // never past the end of the content
  Callback onComplete;
};
void scrollToItem(const ItemScroll& scroll);

// Zero shows for a second before `onComplete`.
struct Countdown {
  Node txtObj;
  int64_t iCountSeconds = 0;
  bool isCallback = false;  // completes at once when there is nothing to count
  Callback onComplete;
};
Task displayCountdown(const Countdown& countdown);

}  // namespace gFunc
