/*
 * Opens the two popups of the draw screen: the awards of a draw, in a normal or a big form, and
 * the probability text. Both build a piece from the layout, put it into a popup and fill its named
 * nodes, with sizes and gaps read from the layout. The award popup then starts several timed
 * sequences that run side by side, and reports through `opened` that it is up.
 */
#include "scene/active/multiDrawAward/drawPopups.hpp"

#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/multiDrawAward/pool.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace multiDraw {
namespace {

Node effect(Node parent, const gUI::EffectOptions& options) {
  return parent.add(gUI::createEffectSprite(options)).setAdditive();
}

// Lays out the awards after the first, which the caller shows as the main icon, in one centred
// row. The icons are measured after scaling, and the whole width must be known before the first is
// placed, hence two passes. Three icons 60 wide with a gap of 10 take 200, so their centres fall
// at -70, 0 and 70.
void addRest(Prefab root, const Awards& awards) {
  const Node icons = root["_gRestIcons"];
  const double gap = layoutNumber("restGap"), scale = layoutNumber("restScale");
  std::vector<Node> placed;
  double width = 0;
  for (size_t at = 1; at < awards.size(); ++at) {
    placed.push_back(icons.add(gUI::createIconWithNumNotTap(awards[at])).setScale(scale));
    width += placed.back().boundsInParent().width() + (at > 1 ? gap : 0);
  }
  double x = -width / 2;
  for (const Node icon : placed) {
    const double w = icon.boundsInParent().width();
    icon.setX(x + w / 2);
    x += w + gap;
  }
  const Node rest = root["_gRest"];
  Sequence(rest)
      .wait(600ms)
      .call([rest] {
        // Alpha goes to 0 as the group is shown, so that the fade starts from nothing.
        rest.show().setAlpha(0);
        effect(rest, {.name = "awardEffect", .time = 1500ms});
      })
      .to(rest, {.time = 500ms, .alpha = 1})
      .play();
}

}  // namespace

void showDrawAward(Node parent, const Awards& awards, AwardKind kind, Callback opened) {
  // Nothing to show, but the draw is over all the same.
  if (awards.empty()) return opened();
  const bool isBig = kind == AwardKind::big;
  const Popup popup = gUI::openPopup({.parent = parent,
                                      .maskAlpha = 0.6,
                                      .motion = PopupOptions::Motion::none,
                                      .closesOnMaskTap = true,
                                      .armDelay = 50ms});
  const Prefab root = popup.add(createPiece(isBig ? "createBigAward" : "createNormalAward"));
  effect(root["_gRing"], {.name = isBig ? "guangquan" : "guangquan2", .time = 700ms})
      .setScale(layoutNumber("ringScale"));
  root["_gGlow"].add(gUI::createEffectSprite(
      {.name = isBig ? "box_light2" : "box_light", .time = isBig ? 1200ms : 600ms, .loop = 0}));
  root["_gIcon"].add(gUI::createIconWithNumNotTap(awards.front())).setScale(layoutNumber("prizeIconScale"));
  // Set for both forms before the normal one returns below; the caller waits for this call to end
  // its draw.
  popup.content().after(50ms, opened);
  const Node top = root["_gTop"];
  // The normal form ends here and shows the first award only; the row of the others belongs to the
  // big form.
  if (!isBig) {
    animations::popIn(root, {.time = 300ms});
    Sequence(top)
        .wait(500ms)
        .call([top] {
          effect(top, {.name = "gongxi2", .time = 1000ms});
          effect(top, {.name = "huaban", .time = 1200ms, .loop = 0});
        })
        .play();
    return;
  }
  gMusic::playEffect("bigAward");
  effect(top, {.name = "popTop", .time = 2000ms, .loop = 0});
  // Hidden at once, so that the piece does not flash up in the 150 ms before it pops in.
  root.hide();
  Sequence(root).wait(150ms).play([root] { animations::popIn(root.show(), {.time = 300ms}); });
  Sequence(top)
      .wait(600ms)
      .await([top](Callback next) { effect(top, {.name = "fireworks", .time = 1500ms, .onComplete = next}); })
      .call([top] { effect(top, {.name = "gongxi1", .time = 1000ms}); })
      .play();
  if (awards.size() > 1) addRest(root, awards);
}

void showProbability(Node parent, const std::string& text) {
  const Popup popup = gUI::openPopup({.parent = parent, .maskAlpha = 0.4});
  const Prefab root = popup.add(createPiece("createProbability", {{"rules", text}}));
  const Point box = layoutPoint("probBox");
  popup.closeWith(gUI::createBattlefieldBox(box.x, box.y, root["_gBox"]).btnClose());
  // The height is read after the text has been filled in, since the scroll range depends on how
  // many lines it takes.
  const double height = root["_txtProb"].boundsInParent().height();
  root.scroll("_scroll").setScrollHeight(height + layoutNumber("probPadding"));
}

}  // namespace multiDraw
