/*
 * Puts a question over a dimmed, touch-swallowing backdrop and returns the group holding both, so
 * removing that group takes the whole tip away.
 */
#include "scene/active/raiseArmy/screens/rankTip.hpp"

#include "cUI/gColor.hpp"
#include "platform/display/shape.hpp"
#include "tools/animations.hpp"

namespace raiseArmy {

Node showRankTip(Node view, const RankTip& tip) {
  const Node group = view.add(newGroup());
  group.add(newRect(_W, _H)).at(_MW, _MH).setFillColor(gColor::black).setAlpha(0.6).swallowTouches();
  const Prefab root = group.add(fabs().create("createRankTip")).at(_MW, _MH - fabs().number("rankTipRise"));
  root.rich("_rtxtTip1").setText(tip.sText1);
  root.rich("_rtxtTip2").setText(tip.sText2);
  // Makes the handler for either button. The listener runs after the pop-out has ended and the
  // group is gone, so it may open something new in its place; an empty listener just closes the
  // tip.
  const auto answer = [group, root](const Callback& listener) {
    return [group, root, listener] {
      animations::popOut(root, {.onComplete = [group, listener] {
                           group.removeSelf();
                           if (listener) listener();
                         }});
    };
  };
  root.button("_btnOK").onRelease(answer(tip.okListener));
  root.button("_btnCancel").onRelease(answer(tip.cancelListener));
  animations::popIn(root);
  return group;
}

}  // namespace raiseArmy
