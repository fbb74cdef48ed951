/*
 * Opens a popup with the support messages held in the model, one row for each entry of myMessage
 * in its stored order, and the total support above them. It only reads the model and sends no
 * request, so the messages have to be loaded before it is called. The rows are built once and do
 * not follow later changes.
 */
#include "scene/active/show/messages.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/show/showViewModel.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace show {
namespace {

constexpr int messageBox = 4;
constexpr double rowHeight = 130;

Prefab createPiece(std::string_view builder) {
  return gFabsMgr("active.showView.showViewFabs").create(builder);
}

}  // namespace

Popup showMessageList(Node parent, const ShowViewModel& model) {
  const Popup popup = gUI::openPopup({.parent = parent, .maskAlpha = 0.7});
  const CommonBox box = gNewUI::createCommonBox(messageBox, popup.content());
  popup.closeWith(box.btnClose());
  const Prefab root = box.add(createPiece("createMessageList"));
  root.fill("_txtTotal", numlib::YW(static_cast<double>(model.selectedInfo.support)));
  root["_txtEmpty"].setVisible(model.myMessage.empty());
  const ScrollView list = root.scroll("_scrollList");
  const std::string_view kin = model.kind().childSex2;
  double y = 0;
  for (size_t i = 0; i < model.myMessage.size(); ++i) {
    const ReceivedSupport& message = model.myMessage[i];
    const Prefab row = list.add(createPiece("createMessageRow")).at(330, y);
    // The number before the name is the position in the list, counted from 1.
    row.fill("_txtName", i + 1, message.nickname, gFunc::getPlatString(message.server));
    row["_txtTime"].setText(timelib::getTimePass(message.time));
    row.fill("_txtWords", kin, kin);
    row.fill("_txtScore", numlib::YW(static_cast<double>(message.score)));
    y += rowHeight;
  }
  // By now y is the row count times rowHeight: three messages lie at 0, 130 and 260 and give 390,
  // and no message gives 0.
  list.setScrollHeight(y);
  return popup;
}

}  // namespace show
