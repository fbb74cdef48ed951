/*
 * Rebuilds the chat strip inside a host node: the old children go first, so repeated calls leave a
 * single strip, which is then placed at the height the prefab module gives as chatY.
 */
#include "cUI/prefab.hpp"
#include "scene/active/refute/rules/schedule.hpp"
#include "scene/active/refute/screens/scene.hpp"
#include "scene/shared/chat/embed.hpp"

namespace refute {

void refillChat(Node host) {
  host.removeChildren();
  const Node strip = chat::chat({.g = host.add(newGroup()),
                                 .cType = 1,
                                 .isActive = chat::Mode::mixed,
                                 .cType2 = 2,
                                 .activityType = debateBigID,
                                 .activeType = debateSmallID});
  strip.setY(gFabsMgr("active.refuteView.refuteViewFabs").number("chatY"));
}

}  // namespace refute
