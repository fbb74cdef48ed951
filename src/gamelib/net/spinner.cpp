/*
 * Shows and removes the loading spinner, and sets `isNet` of the user data along with it: false
 * when it is shown, true when it is hidden. Calls do not nest: `showLoading` first empties the
 * shared group, and a single `hideLoading` ends whatever is there.
 */
#include "cUI/cui.hpp"
#include "gamelib/net/gNet.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "tools/mainGroup.hpp"

namespace gNet {

Node createLoading() {
  const Node image = newImage("assets/image/other/loading.png");
  image.to({.time = 2s, .rotation = 360, .iterations = Tween::endless});
  return image;
}

Node showLoading() {
  loadingGroup().removeChildren();
  const Node spinner = newGroup(loadingGroup()).at(_MW, _MH);
  const Node square = spinner.add(newRoundedRect(100, 100, 20)).setFillColor(Color::black().withAlpha(0.5));
  // A quick answer comes before anything shows.
  for (const Node part : {square, spinner.add(createLoading())})
    part.setAlpha(0.01).to({.delay = 200ms, .alpha = 1});
  cui::newMaskLayer(spinner).at(0, 0);
  userModel::data().isNet = false;
  return spinner;
}

void hideLoading() {
  loadingGroup().removeChildren();
  userModel::data().isNet = true;
}

}  // namespace gNet
