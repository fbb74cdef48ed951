/*
 * Shows the loading view with running dots and a marker that slides along the bar, and returns the
 * function that closes it.
 */
#include "app/loadingScreen.hpp"

#include "cUI/prefab.hpp"

namespace game_main {
namespace {

constexpr double markerInset = 20;

// The count modulo 4 gives none to three dots, then starts again.
void runDots(Prefab screen) {
  auto showNext = [screen, ticks = 0]() mutable { screen.fill("_txtTip", std::string(ticks++ % 4, '.')); };
  showNext();
  screen.every(300ms, showNext);
}

}  // namespace

Callback showLoadingScreen(Callback onGone) {
  const PrefabModule fabs = gFabsMgr("app.loadingFabs");
  const Prefab screen = fabs.create("createLoadingView");
  fabs.create("createFillers");
  runDots(screen);
  const Bounds bar = screen["_imgBar"].boundsInParent();
  const Node marker = screen["_imgMarker"].setX(bar.xMin + markerInset);
  marker.to({.time = 5s, .x = _MW + 150});

  return [=, isHandled = false]() mutable {
    if (std::exchange(isHandled, true)) return;
    marker.cancelTweens();
    marker.to({.time = 200ms, .x = bar.xMax - markerInset});
    // The fade starts at 1200 ms and lasts 300 ms, so it ends as the view is removed.
    screen.to({.time = 300ms, .delay = 1200ms, .alpha = 0});
    screen.after(1500ms, [=] {
      screen.removeSelf();
      onGone();
    });
  };
}

}  // namespace game_main
