/*
 * Lets the player choose a child to send to a place. The dialog lists the children from the model
 * with their attribute and expected chance; joining opens a confirmation over it, and only its OK
 * button sends the request. The model is held by reference throughout and must outlive the dialog,
 * while the options are copied into the callbacks.
 */
#include "scene/active/show/screens/dispatchDialog.hpp"

#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/portraits/childPortraits.hpp"
#include "model/userModel.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/rules/placeRules.hpp"
#include "scene/active/show/screens/pieces.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace show {
namespace {

void confirm(Popup dialog, ShowViewModel& model, const DispatchOptions& options, int childID) {
  // The child is looked up again by id; if it is no longer there, no confirmation opens.
  const Child* child = userModel::child(childID);
  if (!child) return;
  const Popup popup = gUI::openPopup({.parent = dialog.content(), .maskAlpha = 0.2});
  std::string lines =
      stringUtil::format("是否确定派遣 {1} 参选 【{2}】", child->nickName, model.princeName(options.placeID));
  // With a single open place the warning about other places is dropped.
  for (const std::string& warning : dispatchWarnings(model.kind(), model.config.open.singleID > 0))
    lines += "\n" + warning;
  const Prefab root = popup.add(createPlacePiece("createConfirm", {{"lines", lines}}));
  popup.closeWith(root["_btnCancel"]);
  root.button("_btnOk").onRelease([dialog, popup, &model, options, childID] {
    gMusic::playEffect("button");
    // The whole dialog closes on the reply, and the confirmation inside its content goes along. If
    // the confirmation was cancelled meanwhile, the reply leaves the dialog open.
    model.reqChooseChiled(childID, options.placeID, popup.whileAlive([dialog] { dialog.removeSelf(); }));
  });
}

// The chance counts the child into the place's totals, so it is what the child would have after
// joining, not a share of the present totals.
void fillRow(Node row, const Child& child, const DispatchOptions& options, Fn<void(int childID)> onChoose) {
  const int64_t total = child.getTotalAttr();
  const Prefab piece = row.add(createPlacePiece(
      "createDispatchRow",
      {{"child", child.nickName},
       {"attribute", numlib::YW(static_cast<double>(total), 2)},
       {"chance", expectedChance(total, options.totalAttribute, options.totalSupport).text}}));
  piece["_gHead"].add(childModel::createBoxHead(childModel::Look::of(child)));
  // Keeps the id rather than the reference to the child, which confirm resolves again.
  piece.button("_btnJoin").onRelease([childID = child.childID, onChoose] {
    gMusic::playEffect("button");
    onChoose(childID);
  });
}

}  // namespace

Popup showDispatchDialog(Node parent, ShowViewModel& model, const DispatchOptions& options) {
  const PrefabModule fabs = placeFabs();
  const BoxDialog dialog = gNewUI::openBox({.size = static_cast<int>(fabs.number("dispatchBox")),
                                            .title = fabs.picture("dispatchTitle"),
                                            .popup = {.parent = parent}});
  const Prefab footer =
      dialog.box.add(fabs.create("createDispatchFooter", {{"childSex", model.kind().childSex}}));
  const std::vector<Child*> children = model.getChildInfo();
  footer.bind({{"hasNoChildren", [isEmpty = children.empty()] { return isEmpty; }}});
  // The footer sits in the room under the list, and the note of an empty list in the middle of the box.
  const Bounds base = dialog.box.imgBase().boundsInParent();
  const double footerRoom = fabs.number("footerRoom");
  // For a box from -400 to 400 with a footer room of 100, the footer stands at 350. The note is
  // its child, so it gets 0 - 350 = -350 to land in the middle of the box.
  footer.setY(base.yMax - footerRoom / 2);
  footer["_gEmpty"].setY(base.yMin + base.height() / 2 - footer.y());
  // The footer is already in place here, so an empty dialog still shows its note.
  if (children.empty()) return dialog.popup;
  const Popup popup = dialog.popup;
  const auto onChoose = [popup, &model, options](int childID) { confirm(popup, model, options, childID); };
  // Rows are counted from 1, hence index - 1. The list keeps a copy of the pointers, not of the
  // children, so these have to stay in place while rows can still be made.
  dialog.addList(
      {.height = base.height() - footerRoom,
       .rowHeight = fabs.number("dispatchRowHeight"),
       .rowNum = static_cast<int>(children.size()),
       .createItemFunc = [children, options, onChoose](
                             Node row, int index) { fillRow(row, *children[index - 1], options, onChoose); },
       .isTableView = true});
  return dialog.popup;
}

}  // namespace show
