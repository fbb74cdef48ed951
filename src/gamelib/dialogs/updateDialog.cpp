/*
 * Opens the dialog that asks for a download and, once confirmed, turns the same page into a
 * progress display before calling the caller.
 */
#include "gamelib/dialogs/updateDialog.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/popup.hpp"

UpdateDialog gUI::updateDownload(int fileCount, Callback onConfirm) {
  const Popup popup = openPopup({.backIndex = backIndex::none, .motion = PopupOptions::Motion::popIn});
  const Prefab page = popup.add(gFabsMgr("gamelib.updateFabs").create("createUpdateView"));
  // The page's "_" tags are published on the pop-up under plain names, which is where
  // UpdateDialog's accessors look.
  for (const char* tag : {"txtTip", "txtTip2", "imgProgress"}) popup.setField(tag, page[concat("_", tag)]);

  const CommonButton confirm = page.add(createCommonButton({.text = "确定"})).at(0, 100);
  confirm.onRelease([=] {
    confirm.removeSelf();
    // Counts from the first file: with a fileCount of 5 it reads "1/5".
    page["_txtTip"].setText(concat("总文件数：1/", fileCount)).moveBy(0, -20);
    page["_imgPanel"].moveBy(0, 70);
    page["_txtTip2"].setText("正在下载：").moveBy(0, 20);
    page["_imgProgress"].show();
    onConfirm();
  });
  return popup.as<UpdateDialog>();
}
