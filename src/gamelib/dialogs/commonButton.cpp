/*
 * Builds a captioned button as a group of two tagged children: a nine-slice button with a normal
 * and an over face, and a stroked text above it. The pictures are chosen first, because that
 * choice also settles the height of the caption. The handle keeps no state of its own: its setters
 * find the button by its tag and pass the call on.
 */
#include "gamelib/dialogs/commonButton.hpp"

#include "cUI/button.hpp"
#include "cUI/cui.hpp"
#include "gamelib/dialogs/placing.hpp"

namespace {

struct Art {
  std::string normal, over;
};

Art pairOf(const std::string& stem) { return {stem + ".png", stem + "_over.png"}; }
Art oldArt(int type) { return pairOf(concat("assets/image/button/btn", type)); }

Art artOf(const CommonButtonOptions& options) {
  if (options.btnType != 0) return oldArt(options.btnType);
  if (options.btnNewType != 0) return pairOf(concat("assets/newImage/common/button/btn", options.btnNewType));
  return {options.path, options.pathOver};
}

// These pictures have a shadow beneath their face.
bool hasRaisedFace(const Art& art) {
  for (const int type : {153, 154, 170, 171}) {
    if (art.normal == oldArt(type).normal) return true;
  }
  return false;
}

}  // namespace

CommonButton CommonButton::onRelease(Callback action) const {
  btn().as<cui::Button>().onRelease(action);
  return *this;
}

CommonButton CommonButton::setEnabled(bool isEnabled) const {
  btn().as<cui::Button>().setEnabled(isEnabled);
  return *this;
}

CommonButton gUI::createCommonButton(const CommonButtonOptions& options) {
  const Art art = artOf(options);
  const auto face = [&](const std::string& path) -> Node {
    return cui::newSprite9Image({path, options.width, options.height, Edges{15, 15, 15, 15}});
  };
  const Node button =
      cui::newButton({.normal = face(art.normal), .over = face(art.over), .onRelease = options.onRelease});
  const Node caption = cui::newStrokeText(
      options.text, {.size = options.size, .color = options.color, .edgeColor = options.strokeColor});

  const Node group = newGroup();
  group.insertWithTag("btn", button);
  // A raised face puts the caption at -5 and ignores textY. The test compares paths, so it also
  // holds for such a picture given through `path`.
  group.insertWithTag("txtLabel", caption.at(options.textX, hasRaisedFace(art) ? -5 : options.textY));
  return addToGiven(options.parent, group.as<CommonButton>());
}
