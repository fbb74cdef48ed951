/*
 * Creates dialog frames from prefabs and fits their pieces to the size asked for. The new-style
 * frame takes its heights from a table, while the old-style ones go through the OldBox setters,
 * which rely on fields that are registered just before. Both are then added to their parent and
 * centred, in that order, because centring subtracts the places of the ancestors. The red box, the
 * alpha box and the bubble are returned without a parent or any centring here.
 */
#include "gamelib/dialogs/frames.hpp"

#include <algorithm>

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/placing.hpp"
#include "gamelib/dialogs/popup.hpp"

namespace {

struct BoxSize {
  double background, base;
};

// Row size - 1 belongs to a size: size 3 has a background 736 high and a base 525 high.
constexpr BoxSize boxSizes[] = {{426, 270}, {546, 300}, {736, 525}, {946, 730}, {1166, 976}};

Prefab create(std::string_view builder) { return gFabsMgr("gamelib.gUIFabs").create(builder); }

void placeTitle(Prefab box, const std::string& path, double y) {
  const Node title = box["_gTitle"].setY(y);
  if (!path.empty()) title.add(newImage(path));
}

OldBox createOldBox(std::string_view builder, double width, double height, Node parent) {
  const auto box = create(builder).as<OldBox>();
  // Half the height down for the whole back and half up again for the title keeps the title at the
  // origin while the body hangs below: for 400 the shifts are 200 and -200.
  box["gBack"].setY(height / 2);
  box["gBack/imgTitlebg"].moveBy(0, -height / 2);
  // These pieces lie inside "gBack", but imgBg() and setTitleWidth() look for them by their short
  // names. setHeight() below already needs the first.
  box.setField("imgBg", box["gBack/imgBg"]);
  box.setField("imgTitlebg", box["gBack/imgTitlebg"]);
  box.setHeight(height);
  if (width > 0) box.setWidth(width);
  gUI::centreOnCanvas(gUI::addToGiven(parent, box));
  // This must follow the centring, which would undo it; the frame ends 15 above the middle.
  box.moveBy(0, -15);
  return box;
}

}  // namespace

CommonBox CommonBox::setBaseHeight(double height) const {
  imgBase().setHeight(height);
  return *this;
}

OldBox OldBox::setTitleWidth(double width) const {
  (*this)["imgTitlebg"].setWidth(width);
  return *this;
}

OldBox OldBox::setHeight(double height) const {
  // The art needs 70 more than the room inside: 400 gives a background of 470.
  imgBg().setHeight(height + 70);
  return *this;
}

// The place of "gCorner" is how far the close button reaches past the width.
OldBox OldBox::setWidth(double width) const {
  imgBg().setWidth(width + 15);
  // With a width of 600, a button 50 wide and a corner at 10, x is 300 - 25 + 10 = 285.
  btnClose().setX(width / 2 - btnClose().width() / 2 + (*this)["gCorner"].x());
  return *this;
}

CommonBox gNewUI::createCommonBox(int size, Node parent) {
  // Keeps the table index in range: 0 becomes size 1 and 9 becomes size 5.
  size = std::clamp<int>(size, 1, std::ssize(boxSizes));
  const auto box = gFabsMgr("gamelib.gNewUIFabs").create("createCommonBox").as<CommonBox>();
  box.imgBg().setHeight(boxSizes[size - 1].background);
  box.setBaseHeight(boxSizes[size - 1].base);
  if (size == 1) {
    box.gTop().hide();
    box.imgBase().setY(30);
  }
  // Comes after the heights are set, since centring measures the bounds as they are now.
  gUI::centreOnCanvas(gUI::addToGiven(parent, box));
  return box;
}

Node gNewUI::createTopView(int style) {
  // Style 1 has no number in its name; style 2 is "common.topView2".
  return gFabsMgr(style == 1 ? "common.topView" : concat("common.topView", style)).create("createTopView");
}

OldBox gUI::createCommonBox(double width, double height, Node parent) {
  return createOldBox("createCommonBox", width, height, parent);
}

OldBox gUI::createBattlefieldBox(double width, double height, Node parent) {
  return createOldBox("createCommonBox1901", width, height, parent);
}

Node gUI::createRedCommonBox(const RedBoxOptions& options) {
  const Prefab box = create("createRedBox");
  box.image("_imgBg")
      .setPicture(options.bgPath)
      .setEdges({20, 20, 20, 20})
      .setSize(options.width, options.height);
  box["_imgBorder"].setSize(options.height, options.width);
  placeTitle(box, options.titlePath, -options.height / 2);
  // The button sits 20 in from the right and top edges: (307.5, -230) for the default 655 x 500.
  onClick(box["_btnClose"].at(options.width / 2 - 20, 20 - options.height / 2), options.btnClose);
  return box;
}

Node gUI::createAlphaBox(const AlphaBoxOptions& options) {
  const Prefab box = create("createAlphaBox");
  const double top = -options.height / 2;
  box["_shade"].setSize(options.width, options.height);
  box.image("_imgBg").setEdges(options.edge).setSize(options.width, options.height);
  placeTitle(box, options.titlePath, top + 7);
  box.button("_btnClose").onRelease(options.onClose).at(options.width / 2 - 37, top + 30);
  sceneJump(box, backIndex::next, options.onClose);
  return box;
}

Node gUI::createBoxWithAngle(double width, double height) {
  const Prefab bubble = create("createBubble");
  bubble["box"].setSize(width, height);
  return bubble;
}

// Only the places of the ancestors count: a pop-up's scale is passing.
void gUI::centreOnCanvas(Node node) {
  // For a frame in a pop-up whose bounds have their centre at (0, 50), the pivot's own (_MW, _MH)
  // cancels the first term, and the move is (0, -50).
  Point offset = Point{_MW, _MH} - node.boundsInParent().centre();
  for (Node above = node.parent(); above; above = above.parent()) offset = offset - above.position();
  node.moveBy(offset.x, offset.y);
}
