/*
 * Runs the configuration check behind a bar that first creeps to 80 percent on a timer and fills
 * up when the check reports success. Then the confirm button appears, and pressing it closes the
 * panel.
 */
#include "gamelib/config/reloadPanel.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/config/configCheck.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "model/userModel.hpp"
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
    // The weak pointer keeps the poll from holding `watch` alive itself; the completion callback
    // holds it.
    if (check.expired()) popup.removeSelf();
  });
  serverData::checkConfigTotalVer(userModel::data().nowMD5, [watch, fill, ok] {
    logging::info("完成加载");
    // Needed on success too: the callback is released afterwards, and a running poll would then
    // remove the panel.
    watch->cancel();
    fill.cancelTweens();
    fill.to({.time = 1s, .xScale = 1, .onComplete = [ok] { ok.show(); }});
  });
}
