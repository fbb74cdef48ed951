/*
 * Opens the points' layouts and takes them down again. Both ways out end in `closePoint`;
 * `endPoint` first waits for `reqGo`, and does nothing more if the layout has gone by then.
 */
#include "scene/active/whiteReligion/screens/pointScreen.hpp"

#include "cUI/cui.hpp"

namespace whiteReligion {

Prefab openPointLayout(const Screen& screen, std::string_view module, std::string_view builder) {
  return screen.root.add(gFabsMgr(concat("active.whiteReligionView.", module)).create(builder));
}

Node openMaskedPoint(const Screen& screen) {
  const Node layer = newGroup(screen.root);
  cui::newMaskLayer(layer, 0.9);
  return layer;
}

void endPoint(const Screen& screen, Node layout, PointState state, Callback done) {
  screen.model->reqGo(state, layout.whileAlive([layout, done] { closePoint(layout, done); }));
}

void closePoint(Node layout, const Callback& done) {
  // Removed first, so `done` can rebuild the map without this layout over it.
  layout.removeSelf();
  done();
}

}  // namespace whiteReligion
