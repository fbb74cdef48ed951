#include "gamelib/dialogs/activityNotices.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/config/configCheck.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"

void gUI::checkServerData(Callback onComplete) {
  const Popup popup = openPopup({.backIndex = backIndex::none, .motion = PopupOptions::Motion::popIn});
  const Prefab panel = popup.add(gFabsMgr("gamelib.gUIFabs").create("createReloadPanel"));
  const CommonButton ok = createCommonButton({.text = "确定", .parent = panel}).at(0, 80).setVisible(false);
  popup.closeWith(ok.btn(), onComplete);

  const Node fill = panel["_fill"];
  fill.to({.time = 2s, .xScale = 0.8});

  // A check that is refused, or dropped behind another failure, lets go of its callback without calling it.
  const auto watch = std::make_shared<Task>();
  *watch = popup.every(100ms, [popup, check = std::weak_ptr(watch)] {
    if (check.expired()) popup.removeSelf();
  });
  serverData::checkConfigTotalVer(userModel::data().nowMD5, [watch, fill, ok] {
    logging::info("完成加载");
    watch->cancel();
    fill.cancelTweens();
    fill.to({.time = 1s, .xScale = 1, .onComplete = [ok] { ok.show(); }});
  });
}

Popup gUI::showMsgTime(const TimedMessage& message) {
  const Popup popup = openPopup(
      {.maskAlpha = 0.2, .backIndex = backIndex::timedMessage, .motion = PopupOptions::Motion::none});
  const Prefab panel = popup.add(gFabsMgr("gamelib.gUIFabs").create("createTimedMessage"));
  const Node first = panel["_txtMessage"].setText(message.txt1);
  const Node countdown = panel["_txtTime"].setY(first.y() + first.height() + 10);
  const auto showLeft = [countdown, prefix = message.txt2](int64_t left) {
    countdown.setText(prefix + timelib::format(left));
  };
  showLeft(message.time);
  if (message.time > 0) {
    popup.every(1s, [popup, showLeft, left = message.time]() mutable {
      showLeft(--left);
      if (left == 0) popup.removeSelf();
    });
  }
  const CommonButton ok =
      createCommonButton({.text = "确定", .size = 24, .parent = panel, .btnType = 153, .textX = 3});
  return popup.closeWith(ok.at(0, countdown.y() + 80).btn());
}
