/*
 * Makes copies of award icons hop up, drop off the bottom of the screen and fade out. The
 * overloads for several icons start one flight per slot and the one for a single point starts its
 * flight at once. All of them end in `fly`, which animates and removes the copy, and call
 * `onComplete` by a timer of their own.
 */
#include "scene/shared/packs/flyOut.hpp"

#include <algorithm>
#include <cmath>

#include "cUI/prefab.hpp"
#include "tools/gMusic.hpp"
#include "util/rng.hpp"

namespace packs {
namespace {

constexpr Millis hopTime = 100ms, fallTime = 350ms, fadeDelay = 300ms;

Node fly(Node screen, Point from, const Award& award, const FlyOut& options) {
  const Node copy = screen.add(gUI::createIconWithNumNotTap(award)).setScale(options.scale).at(from);
  // A copy 80 wide at scale 1 gives a shift of 40, so it lands between 140 left and 60 right of
  // `_MW`.
  const double shift = options.isShifted ? copy.width() * options.scale / 2 : 0;
  const double hopHeight = gFabsMgr("shared.packFabs").number("hopHeight");
  copy.to({.time = hopTime, .onUpdate = [copy, from, hopHeight](double t) {
             // The hop is fast at first and then slows: halfway through its time it has about 97%
             // of its height.
             copy.setY(from.y - hopHeight * (1 - std::pow(1 - t, 5)));
           }});
  // The fall waits for the hop, as both move y. The sideways move spans the two, 450ms in all.
  copy.to({.time = fallTime, .delay = hopTime, .y = _H, .ease = Ease::inCubic});
  copy.to({.time = hopTime + fallTime, .x = _MW - shift + rng::between(-100, 100), .ease = Ease::inCubic});
  // The fade starts at 300ms, during the fall. With the default 200ms it ends at 500ms, after the
  // landing, and then the copy is removed.
  copy.to({.time = options.fadeTime, .delay = fadeDelay, .alpha = 0, .onComplete = [copy] {
             copy.removeSelf();
           }});
  return copy;
}

// The drops' own layer in `screen`, made on first use and brought to the front.
Node dropLayer(Node screen) {
  Node layer = screen.f("_gDrops");
  if (!layer) {
    layer = newGroup();
    screen.insertWithTag("_gDrops", layer);
  }
  return layer.toFront();
}

}  // namespace

void flyOut(Node screen, gUI::AwardGrid grid, const Awards& awards, const FlyOut& options) {
  const std::vector<gUI::AwardIcon> slots = grid.icons();
  flyOut(screen, std::vector<Node>(slots.begin(), slots.end()), awards, options);
}

void flyOut(Node screen, const std::vector<Node>& icons, const Awards& awards, const FlyOut& options) {
  Millis lastStart = 0ms;
  // The shorter list sets the number of flights, so neither is read past its end.
  for (size_t slot = 0; slot < std::min(icons.size(), awards.size()); ++slot) {
    const Millis delay = options.isScattered ? Millis(rng::between(1, 500)) : 0ms;
    lastStart = std::max(lastStart, delay);
    screen.after(delay, [screen, icon = icons[slot], award = awards[slot], options] {
      gMusic::playEffect("get1");
      // The icon may have gone during the delay, so it is tested, and its place is taken only now.
      if (icon) fly(screen, screen.contentToLocal(icon.localToContent()), award, options);
    });
  }
  // Counted from the latest start: a last delay of 420ms with the default options completes after
  // 920ms.
  screen.after(lastStart + fadeDelay + options.fadeTime + options.rest, options.onComplete);
}

void flyOut(Node screen, Point from, const Award& award, const FlyOut& options) {
  gMusic::playEffect("get1");
  const Node layer = dropLayer(screen);
  fly(layer, layer.contentToLocal(from), award, options).toBack();  // behind the drops already falling
  screen.after(fadeDelay + options.fadeTime + options.rest, options.onComplete);
}

}  // namespace packs
