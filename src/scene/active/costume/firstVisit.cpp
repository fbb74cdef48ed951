/*
 * Plays a story whose lines fade in one after another, then a guide whose speech is typed out
 * character by character. Closing the story removes it and opens the guide. Both run a repeating
 * task beside a skip node: a tap on that node stops the task and shows the whole text at once, and
 * otherwise the task removes the node when it is through. Progress sits in shared pointers,
 * because the callbacks that use it run after the function that made them has returned.
 */
#include "scene/active/costume/firstVisit.hpp"

#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "tools/animations.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"

namespace costume {
namespace {

const PrefabModule& fabs() {
  static const PrefabModule module = gFabsMgr("active.costume.visitFabs");
  return module;
}

constexpr Millis fadeIn = 1000ms, nextLine = 1500ms, introArmed = 100ms, guideArmed = 300ms,
                 keystroke = 100ms;

// Taps do nothing until `armed` has passed.
void onArmedTap(Node layer, Millis armed, Callback onTap) {
  // Shared by the timer and the tap handler. A tap that comes too early still returns true, just
  // like one that counts.
  auto isArmed = std::make_shared<bool>(false);
  layer.after(armed, [isArmed] { *isArmed = true; });
  layer.onTap([isArmed, onTap](const Touch&) {
    if (*isArmed) onTap();
    return true;
  });
}

}  // namespace

void playIntro(Node view, Node guideParent, const FirstVisit& visit) {
  const Prefab overlay = view.add(fabs().create("createIntro"));
  const Node close = overlay["_close"], skip = overlay["_skip"];
  const Node backing = overlay["_imgBacking"];
  const double lineGap = fabs().number("lineGap");
  std::vector<Node> lines;
  double height = fabs().number("storyPadding");
  for (const std::string& line : visit.lines) {
    lines.push_back(overlay.add(fabs().create("createStoryLine", {{"line", line}})));
    height += lines.back().height() + lineGap;
  }
  if (visit.isFitted) backing.setHeight(height);
  layout::centerInY(backing.y(), lineGap, lines);
  for (const Node& line : lines) line.setX(backing.x());

  auto shown = std::make_shared<size_t>(0);
  const auto showNext = [lines, shown] { lines[(*shown)++].to({.time = fadeIn, .alpha = 1}); };
  if (!lines.empty()) showNext();
  // The first line is already fading in, so of four lines three ticks show the rest, and the
  // fourth, 6 seconds in, removes the skip node.
  const Task timer = overlay.every(
      nextLine,
      [lines, shown, showNext, skip] {
        if (*shown < lines.size()) return showNext();
        skip.removeSelf();
      },
      static_cast<int>(lines.size()));
  onArmedTap(skip, introArmed, [lines, skip, timer] {
    gMusic::playEffect("button");
    // The timer stops first, or its next tick would fade in a line that is already shown in full.
    timer.cancel();
    skip.removeSelf();
    for (const Node& line : lines) line.cancelTweens(), line.setAlpha(1);
  });
  // The visit is copied into the handler, since the caller's reference may be gone by the time of
  // the tap.
  onArmedTap(close, introArmed, [overlay, guideParent, visit] {
    gMusic::playEffect("button");
    overlay.removeSelf();
    openGuide(guideParent, visit);
  });
}

void openGuide(Node parent, const FirstVisit& visit) {
  const Prefab dialog = parent.add(fabs().create("createGuide", {{"label", visit.label}}));
  if (visit.speaker) {
    const Node figure = dialog["_gSpeaker"].add(visit.speaker());
    if (visit.standsOnFeet) figure.setAnchor(0.5, 1);
    figure.at(fabs().point(visit.speakerAt));
  }
  animations::breathingScale(dialog["_txtContinue"]);
  const Node said = dialog["_txtSaid"], layer = dialog["_dim"];
  if (visit.onGuide) visit.onGuide();

  // Over the whole display while the text is typed; it goes with the dialogue too.
  const Node skip = cui::newMaskLayer(stage(), 0.01);
  dialog.onRemove([skip] { skip.removeSelf(); });
  const auto characters = std::make_shared<std::vector<std::string>>(common::ustring(visit.text));
  auto typed = std::make_shared<size_t>(0);
  // One tick more than there are characters, so that even an empty text gets a tick, which removes
  // the skip mask.
  const Task typing = dialog.every(
      keystroke,
      [said, characters, typed, skip] {
        if (*typed < characters->size()) said.setText(said.text() + (*characters)[(*typed)++]);
        if (*typed >= characters->size()) skip.removeSelf();
      },
      static_cast<int>(characters->size()) + 1);
  skip.onTap([said, typing, skip, text = visit.text](const Touch&) {
    gMusic::playEffect("button");
    // Typing stops before the full text is set, or the next tick would append a character to it.
    typing.cancel();
    said.setText(text);
    skip.removeSelf();
    return true;
  });
  onArmedTap(layer, guideArmed, [dialog] {
    gMusic::playEffect("button");
    dialog.removeSelf();
  });
}

}  // namespace costume
