/*
 * Shows awards as lines of icon and amount that rise and fade. `linesOf` turns a list into a timed
 * sequence that creates each line only when its turn comes and hands it to `raise` for its motion.
 * The two full effects differ in their timing and in who removes the finished lines.
 */
#include "gamelib/awards/awardEffect.hpp"

#include "cUI/cui.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "platform/time/sequence.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace gUI {
namespace {

constexpr double riseTo = -100;

// Returned unplayed, so that the caller can add steps before starting it.
Sequence linesOf(Node group, const Awards& awards, Millis interval, Fn<void(Node)> raise) {
  Sequence lines(group);
  for (const Award& award : awards) {
    lines.call([=] {
      gMusic::playEffect("get1");
      raise(group.add(createAwardEffect(award)));
    });
    lines.wait(interval);
  }
  return lines;
}

}  // namespace

Node createAwardEffect(const Award& award, double fontSize, Color color) {
  const Node line = newGroup();
  // At the default size of 40 the icon's longer side becomes 70.
  const Node icon = line.add(createAwardIcon(award, fontSize * 1.75)).setAnchor(0, 0.5);
  if (!nameHoldsAmount(award)) {
    // A negative amount brings its own sign.
    const std::string amount = award.amount < 0 ? concat(award.amount) : "+" + numlib::Y(award.amount);
    const Node text =
        cui::newStrokeText(amount, {.size = fontSize, .color = color, .edgeColor = Color::black()});
    line.add(text).setAnchor(0, 0.5).setX(icon.width() + 10);
  }
  return line.setAnchor(0.5, 0.5);
}

Node createAwardFullEffect(const Awards& awards, Callback done, Millis speedUp) {
  const Node group = newGroup();
  linesOf(group, awards, 800ms - speedUp, [speedUp](Node line) {
    line.to({.time = 1500ms - speedUp, .y = riseTo, .onComplete = [line] { line.removeSelf(); }});
    // Without a speed-up the fade ends at 1500 ms, together with the rise. `speedUp` shortens the
    // rise and the interval, not the fade.
    line.to({.time = 500ms, .delay = 1000ms, .alpha = 0});
  }).play(done);
  return group;
}

Node createAwardFullEffectFast(const Awards& awards, Callback done) {
  const Node group = newGroup();
  Sequence lines = linesOf(group, awards, 300ms, [](Node line) {
    line.from({.time = 200ms, .alpha = 0});
    line.to({.time = 1000ms, .y = riseTo});
    line.to({.time = 200ms, .delay = 800ms, .alpha = 0});
  });
  // With the last interval of 300 ms this makes 1000 ms, just when the last line has risen and
  // faded. The lines go with the group.
  lines.wait(700ms).play([group, done] {
    group.removeSelf();
    done();
  });
  return group;
}

}  // namespace gUI
