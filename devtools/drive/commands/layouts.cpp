#include "cUI/prefab.hpp"
#include "drive/walk.hpp"

namespace drive {
namespace {

void show(Walk& walk, Arguments& arguments) {
  const std::string layout = arguments.word(), builder = arguments.word();
  const Value with = arguments.json();
  walk.restart(Walk::Documents::emptied);
  const Prefab root = gFabsMgr(layout).create(builder, with);
  // A piece is drawn around its origin; a screen is laid out on the canvas.
  const Point centre = root.contentBounds().centre();
  if (centre.x >= _MW / 2) return;
  // One that fills the screen may keep parts waiting beside it, which would pull it off centre.
  const Point middle = root.height() >= _H ? Point{0, centre.y} : centre;
  root.moveBy(_MW - middle.x, _MH - middle.y);
}

const Registered<Command> commands[] = {{"show", {show}}};

}  // namespace
}  // namespace drive
