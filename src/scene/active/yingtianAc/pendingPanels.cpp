/*
 * Hands the opening script to the tour together with `done`; the closing script and the detail
 * panel call back before they return.
 */
#include "scene/active/yingtianAc/pendingPanels.hpp"
#include "scene/active/yingtianAc/tour.hpp"
namespace yingtianAc {
void playStory(const Academy& academy, StoryScript script, Callback done) {
  if (script == StoryScript::opening) return runTour(academy, done);
  done();
}
void showDetailPanel(const Academy&, Callback onClose) { onClose(); }
void refreshAwardDots(const Academy&) {}
}  // namespace yingtianAc
