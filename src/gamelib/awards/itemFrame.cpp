/*
 * Builds three confirmation pop-ups that show an item, a question about it and an OK and a cancel
 * button. Each one creates a Frame, which opens the pop-up and places the icon, then collects the
 * texts of the row, centres them and binds the buttons. The row must be complete before it is
 * centred, since the positions depend on the widths of its members. The three differ in their art,
 * in the texts that join the row and in how far the buttons move down.
 */
#include "gamelib/awards/itemFrame.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/portraits/propIcons.hpp"
#include "model/prop.hpp"
#include "model/skin.hpp"
#include "tools/layout.hpp"

namespace {

using Options = ItemFrameOptions;

constexpr Color beige = Color::hex(0xF6E6C8);
constexpr double buttonsBelowRow = 75;

// What the three frames share: the pop-up, the icon and the pieces of the row.
class Frame {
 public:
  // Keeps a reference to the options, so a Frame must not outlive them; the builders below hold it
  // as a local. popup_ is declared before root_ because root_ is added to it during
  // initialisation.
  Frame(const Options& options, Prefab root)
      : options_(options),
        popup_(gUI::openPopup({.maskAlpha = 0.2,
                               .backIndex = backIndex::itemFrame,
                               .motion = PopupOptions::Motion::popIn,
                               .onBack = options.cancelListener})),
        root_(popup_.add(root)) {
    // A prop wins over the award; id 0 means that no prop was given.
    root_["_gProp"].add(options.prop != 0 ? Node(propModel::createIconWithNum(options.prop))
                                          : gUI::createIconWithNum(options.format));
  }

  Prefab root() const { return root_; }

  // A dead handle for an empty text.
  Node addText(const std::string& text, double size, Color color = beige) const {
    return text.empty() ? Node() : root_["_gTip"].add(newText(text, {.size = size, .color = color}));
  }

  // `text1`, the item and `text2`. A fragment's name, when one is passed, wins over the award.
  layout::Nodes addQuestion(double size, const std::string& fragment) const {
    // The first match decides: prop, fragment, resource, skin. A resource shows its picture and a
    // bare number, the others read like "name×3". For any other kind without a fragment the item
    // is empty, and the row then holds a dead handle in its place, as it does for an empty text1
    // or text2.
    layout::Nodes row{addText(options_.text1, size)};
    const Award& award = options_.format;
    const auto counted = [&](const std::string& name) { return concat(name, "×", options_.num); };
    std::string item;
    if (options_.prop != 0) {
      item = counted(propModel::getPropName(options_.prop));
    } else if (!fragment.empty()) {
      item = counted(fragment);
    } else if (award.kind == Award::Kind::player) {
      row.push_back(root_["_gTip"].add(tryImage(concat("assets/image/res/", award.id, ".png"))));
      item = concat(options_.num);
    } else if (award.kind == Award::Kind::skin) {
      item = counted(skinModel::getSkinIndexName(award.id));
    }
    row.push_back(addText(item, 28, Color::hex(0x6AFD00)));
    row.push_back(addText(options_.text2, size));
    return row;
  }

  Node addButton(double x, double y, const CommonButtonOptions& button) const {
    // y counts from the question row, so the buttons follow when a body sets its row at another
    // height.
    return root_.add(gUI::createCommonButton(button)).at(x, root_["_gTip"].y() + y);
  }

  Popup answeredBy(Node ok, Node cancel) const {
    // The cancel button runs the same listener that the constructor gave to the back action.
    return popup_.closeWith(ok, options_.okListener).closeWith(cancel, options_.cancelListener);
  }

 private:
  const Options& options_;
  Popup popup_;
  Prefab root_;
};

Prefab oldBody(const char* picture, Size size, double rowY) {
  const Prefab root = gFabsMgr("gamelib.awardFabs").create("createOldItemFrame", {{"body", picture}});
  root["_imgBg"].setSize(size.width, size.height);
  root["_gTip"].setY(rowY);
  return root;
}

void shareLeftEdge(Node upper, Node lower) {
  // Half the wider text to the left of 0: widths 200 and 120 give -100 for both, so the wider one
  // stays centred. The widths are read before the anchors change.
  const double left = -std::max(upper.width(), lower.width()) / 2;
  for (const Node text : {upper, lower}) text.setAnchor(0, 0.5).setX(left);
}

}  // namespace

Popup gNewUI::createItemFrame(const Options& options) {
  const Frame frame(options, gFabsMgr("gamelib.gNewUIFabs").create("createCommonItemFrame"));
  // The fragment is passed for every kind here, so a resource with a fragment shows that name in
  // place of its picture.
  layout::Nodes row = frame.addQuestion(28, options.fragment);
  const Node text3 = frame.addText(options.text3, options.text3Size, options.text3Color.value_or(beige));
  if (options.text3Cen) {
    row.push_back(text3);
  } else {
    text3.setY(30);
  }
  const Color color4 = options.text4Color.value_or(gColor::lightWhite);
  row.push_back(frame.addText(options.text4, options.text3Size, color4).setY(text3.y()));
  layout::centerInX(0, 5, row);
  return frame.answeredBy(frame.root()["_btnOk"], frame.root()["_btnCancel"]);
}

Popup gUI::createItemFrame(const Options& options) {
  // A fourth text makes the body 35 taller: the default 355 becomes 390.
  const double height = options.nHeight + (options.text4.empty() ? 0 : 35);
  const Frame frame(options, oldBody("assets/image/image9/image37.png", {673, height}, 10));
  // A resource drops the fragment, because a name would win over its picture and number in the
  // row.
  layout::Nodes row =
      frame.addQuestion(28, options.format.kind == Award::Kind::player ? "" : options.fragment);
  const Node text3 =
      frame.addText(options.text3, options.text3Size, options.text3Color.value_or(gColor::green));
  const Node text4 =
      frame.addText(options.text4, options.text3Size, options.text4Color.value_or(gColor::green));
  // An empty text3 is a dead handle and counts as not below, so it leaves no gap above text4 or
  // the buttons.
  const bool isText3Below = text3 && !options.text3Cen;
  if (isText3Below) {
    text3.setY(32);
  } else {
    row.push_back(text3);
  }
  text4.setY(isText3Below ? 60 : 40);
  layout::centerInX(0, row);
  if (options.isText4Left && isText3Below && text4) shareLeftEdge(text3, text4);

  // With text3 below and a text4, the buttons stand 75 + 20 + 20 = 115 under the row; with
  // neither, 75.
  const double y = buttonsBelowRow + (isText3Below ? 20 : 0) + (text4 ? 20 : 0);
  return frame.answeredBy(
      frame.addButton(-150, y,
                      {.text = options.okText, .btnType = options.okBtnType, .textY = options.textY}),
      frame.addButton(150, y, {.text = "取消", .btnType = options.cancelBtnType, .textY = options.textY}));
}

Popup gUI::newCreateItemFrame(const Options& options) {
  const Frame frame(options, oldBody("assets/image/scene/war/image/image24.png", {646, options.nHeight}, 25));
  // No fragment is passed, and the text sizes, the captions and the colours are fixed here, so the
  // matching options have no effect on this frame.
  layout::Nodes row = frame.addQuestion(26, "");
  row.push_back(frame.addText(options.text3, 26));
  row.push_back(frame.addText(options.text4, 26, gColor::green));
  row.push_back(frame.addText(options.text5, 26));
  layout::centerInX(0, row);

  const auto addButton = [&](double x, const char* caption) {
    // A fifth text moves the buttons from 75 to 95 below the row, although it stands on the row
    // itself.
    return frame.addButton(x, buttonsBelowRow + (options.text5.empty() ? 0 : 20),
                           {.text = caption, .size = 24, .btnType = 153, .textX = 3, .textY = -5});
  };
  return frame.answeredBy(addButton(-125, "确定"), addButton(125, "取消"));
}
