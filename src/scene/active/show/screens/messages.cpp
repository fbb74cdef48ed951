/*
 * Shows received supports as a list in two dialogs, one a framed box with a close button, the
 * other a bare piece that closes on a mask tap. Each opens its popup first, adds its own piece and
 * hands that to fillSupports with its list and its wording. fillSupports fixes the total and the
 * empty state, then gives the list to the row builder, so a piece passed to it needs a "_list"
 * node and the two bindings.
 */
#include "scene/active/show/screens/messages.hpp"

#include "cUI/prefab.hpp"
#include "cUI/rowList.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace show {
namespace {

PrefabModule mainFabs() { return gFabsMgr("active.showView.showViewFabs"); }

Prefab createPiece(std::string_view builder, const Value& with = {}) {
  return mainFabs().create(builder, with);
}

}  // namespace

// One row per support under the own total, built as it comes into sight; the two dialogs word the thanks
// apart.
void fillSupports(Prefab root, const ShowViewModel& model, const std::vector<ReceivedSupport>& supports,
                  std::string_view thanks) {
  // What the dialog shows is the list it opened with.
  root.bind(
      {{"total", [total = numlib::YW(static_cast<double>(model.selectedInfo.support))] { return total; }},
       {"hasNone", [isEmpty = supports.empty()] { return isEmpty; }}});
  // Both patterns have two places for the same word, so it is passed twice.
  const std::string words = stringUtil::format(thanks, model.kind().childSex2, model.kind().childSex2);
  // Rows are made after this function has returned, so the builder holds its own copy of the words
  // and takes nothing by reference.
  const auto addRow = [words](Node slot, const ReceivedSupport& support, int index) {
    slot.add(createPiece("createMessageRow", {{"index", index},
                                              {"name", support.nickname},
                                              {"server", gFunc::getPlatString(support.server)},
                                              {"time", timelib::getTimePass(support.time)},
                                              {"words", words},
                                              {"score", numlib::YW(static_cast<double>(support.score))}}));
  };
  // The row height comes from the prefab module, so the list can lay out rows that have not been
  // built yet.
  root.list("_list").setItems(supports, {.rowHeight = mainFabs().number("messageRowHeight")}, addRow);
}

Popup showMessageList(Node parent, const ShowViewModel& model) {
  const Popup popup = gUI::openPopup({.parent = parent, .maskAlpha = 0.7});
  const CommonBox box =
      gNewUI::createCommonBox(static_cast<int>(mainFabs().number("messageBox")), popup.content());
  // There is no closesOnMaskTap here, so the box's own button is tied to the popup.
  popup.closeWith(box.btnClose());
  fillSupports(box.add(createPiece("createMessageList")), model, model.myMessage,
               "对您参选的{1}声援，为您{2}提升中选概率！");
  return popup;
}

Popup createLeaveMsgView(Node parent, const ShowViewModel& model) {
  const Popup popup = gUI::openPopup({.parent = parent, .maskAlpha = 0.7, .closesOnMaskTap = true});
  fillSupports(popup.add(createPiece("createLeaveMsgView")), model, model.leaveMsg,
               "对您的参选{1}声援，为您的{2}提升了中选概率！");
  return popup;
}

}  // namespace show
