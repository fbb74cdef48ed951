/*
 * Shows a letter with the days away between two glows, and waits for a tap on the mask. The tap
 * swells the letter, shrinks it and flies it to the target, and `close` runs when the flight is
 * over.
 */
#include "cUI/cui.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/sundry/pages.hpp"
#include "tools/animations.hpp"

namespace sundry {
namespace {

void addGlow(Node holder, std::string name) {
  holder.add(gUI::createEffectSprite({.name = std::move(name), .time = 2250ms, .loop = 0})).setAdditive();
}

void fly(Prefab page, Point target, Callback done) {
  const Node letter = page["_gLetter"];
  // The new layer takes further taps, so a second flight cannot start and `close` is not called
  // twice.
  cui::newMaskLayer(page);
  page["_mask"].setAlpha(0.01);
  // The x tween is started by a call and does not hold the sequence, so it runs beside the y
  // tween. Their opposite easings bend the path into a curve.
  Sequence(page)
      .to(letter, {.time = 270ms, .scale = 1.1})
      .to(letter, {.time = 300ms, .scale = 0.08})
      .call([letter, target] { letter.to({.x = target.x, .ease = Ease::outCubic}); })
      .to(letter, {.y = target.y, .ease = Ease::inQuad})
      .play(done);
}

}  // namespace

void createRegression(Node view, int daysAway, std::optional<Point> iconPos, Callback close) {
  const Prefab page = view.add(fabs().create("createLetter"));
  page.bind({{"daysAway", [daysAway] { return daysAway; }}});
  addGlow(page["_gBelow"], "regressionNoticeDown/regressionNoticeDown");
  addGlow(page["_gAbove"], "regressionNoticeUp/regressionNoticeUp");
  animations::popIn(page["_gPaper"]);
  // Without a target the letter shrinks where it lies.
  const Point target = iconPos.value_or(page["_gLetter"].position());
  gUI::onClick(page["_mask"], [=] { fly(page, target, close); });
}

}  // namespace sundry
