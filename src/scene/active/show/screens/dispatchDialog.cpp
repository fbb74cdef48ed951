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

constexpr int dispatchBox = 5;
constexpr double rowHeight = 209, footerRoom = 90;

void confirm(Popup dialog, ShowViewModel& model, const DispatchOptions& options, int childID) {
  const Child* child = userModel::child(childID);
  if (!child) return;
  const Popup popup = gUI::openPopup({.parent = dialog.content(), .maskAlpha = 0.2});
  const Prefab root = popup.add(createPlacePiece("createConfirm"));
  std::string lines =
      stringUtil::format("是否确定派遣 {1} 参选 【{2}】", child->nickName, model.princeName(options.placeID));
  for (const std::string& warning : dispatchWarnings(model.kind(), model.config.open.singleID > 0))
    lines += "\n" + warning;
  root["_txtText"].setText(lines);
  popup.closeWith(root["_btnCancel"]);
  root.button("_btnOk").onRelease([dialog, popup, &model, options, childID] {
    gMusic::playEffect("button");
    model.reqChooseChiled(childID, options.placeID, popup.whileAlive([dialog] { dialog.removeSelf(); }));
  });
}

void fillRow(Node row, const Child& child, const DispatchOptions& options, Fn<void(int childID)> onChoose) {
  const int64_t total = child.getTotalAttr();
  const Prefab piece = row.add(createPlacePiece(
      "createDispatchRow",
      {{"child", child.nickName},
       {"attribute", numlib::YW(static_cast<double>(total), 2)},
       {"chance", expectedChance(total, options.totalAttribute, options.totalSupport).text}}));
  piece["_gHead"].add(childModel::createBoxHead(childModel::Look::of(child)));
  piece.button("_btnJoin").onRelease([childID = child.childID, onChoose] {
    gMusic::playEffect("button");
    onChoose(childID);
  });
}

}  // namespace

Popup showDispatchDialog(Node parent, ShowViewModel& model, const DispatchOptions& options) {
  const BoxDialog dialog = gNewUI::openBox(
      {.size = dispatchBox, .title = showArt("title/dispatch.png"), .popup = {.parent = parent}});
  const Prefab footer = dialog.box.add(createPlacePiece("createDispatchFooter"));
  const std::vector<Child*> children = model.getChildInfo();
  const Bounds base = dialog.box.imgBase().boundsInParent();
  footer.at(0, base.yMax - footerRoom / 2);
  footer["_gEmpty"].setVisible(children.empty()).at(0, base.yMin + base.height() / 2 - footer.y());
  footer.fill("_gEmpty/_txtHint", model.kind().childSex);
  if (children.empty()) return dialog.popup;
  const Popup popup = dialog.popup;
  const auto onChoose = [popup, &model, options](int childID) { confirm(popup, model, options, childID); };
  dialog.addList(
      {.height = base.height() - footerRoom,
       .rowHeight = rowHeight,
       .rowNum = static_cast<int>(children.size()),
       .createItemFunc = [children, options, onChoose](
                             Node row, int index) { fillRow(row, *children[index - 1], options, onChoose); },
       .isTableView = true});
  return dialog.popup;
}

}  // namespace show
