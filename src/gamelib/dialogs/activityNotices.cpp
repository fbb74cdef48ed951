/*
 * Shows a message with a countdown below it and closes itself when the time is up, or earlier by
 * the button.
 */
#include "gamelib/dialogs/activityNotices.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "tools/timelib.hpp"

Popup gUI::showMsgTime(const TimedMessage& message) {
  const Popup popup = openPopup(
      {.maskAlpha = 0.2, .backIndex = backIndex::timedMessage, .motion = PopupOptions::Motion::none});
  const Prefab panel = popup.add(gFabsMgr("gamelib.gUIFabs").create("createTimedMessage"));
  const Node first = panel["_txtMessage"].setText(message.txt1);
  // Placed after the message text is set, since its height depends on that text.
  const Node countdown = panel["_txtTime"].setY(first.y() + first.height() + 10);
  const auto showLeft = [countdown, prefix = message.txt2](int64_t left) {
    countdown.setText(prefix + timelib::format(left));
  };
  showLeft(message.time);
  if (message.time > 0) {
    // A time of 1 shows 1 at once, then 0 a second later, and the popup goes in that same tick.
    popup.every(1s, [popup, showLeft, left = message.time]() mutable {
      showLeft(--left);
      if (left == 0) popup.removeSelf();
    });
  }
  const CommonButton ok =
      createCommonButton({.text = "确定", .size = 24, .parent = panel, .btnType = 153, .textX = 3});
  return popup.closeWith(ok.at(0, countdown.y() + 80).btn());
}
