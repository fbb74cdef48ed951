/*
 * Keeps one roof picture at the top edge of the canvas. The latest covering dialog that still
 * exists chooses it, or else the scene's roofType. Showing, covering and a dialog's removal all
 * lead to showRoof(), which drops covers whose dialog has gone and draws afresh.
 */
#include "gamelib/dialogs/roof.hpp"

#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "util/context.hpp"

namespace gNewUI {
namespace {

constexpr int pictureOfKind[] = {1, 15, 14};

struct Roof {
  struct Cover {
    Node dialog;
    int kind;
  };

  Node picture;
  int kind = 0;
  std::vector<Cover> covers;
};

void draw(int kind) {
  Roof& roof = state<Roof>();
  roof.kind = kind;
  roof.picture.removeSelf();
  // Kind 2 shows 15.png. A kind outside 1 to 3 leaves no picture, yet shownRoof() still reports
  // it.
  if (kind < 1 || kind > std::ssize(pictureOfKind)) return;
  roof.picture = newImage(concat("assets/newImage/common/box/", pictureOfKind[kind - 1], ".png"));
  frontLayer().insert(1, roof.picture.setAnchor(0.5, 1).at(_MW, 0));
}

}  // namespace

void showRoof(int kind) {
  // Stored even while a dialog covers the roof, so it appears once the last cover goes.
  userModel::sceneData().roofType = kind;
  showRoof();
}

void showRoof() {
  auto& covers = state<Roof>().covers;
  std::erase_if(covers, [](const Roof::Cover& cover) { return !cover.dialog; });
  draw(covers.empty() ? userModel::sceneData().roofType : covers.back().kind);
}

void coverRoof(Node dialog, int kind) {
  state<Roof>().covers.push_back({dialog.onRemove([] { showRoof(); }), kind});
  showRoof();
}

int shownRoof() { return state<Roof>().kind; }

}  // namespace gNewUI
