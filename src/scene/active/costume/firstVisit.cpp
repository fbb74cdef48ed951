#include "scene/active/costume/firstVisit.hpp"

#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "tools/animations.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"

namespace costume {
namespace {

constexpr double lineGap = 9, storyY = 597;
constexpr Millis fadeIn = 1000ms, nextLine = 1500ms, introArmed = 100ms, guideArmed = 300ms,
                 keystroke = 100ms;

// Taps do nothing until `armed` has passed.
void onArmedTap(Node layer, Millis armed, Callback onTap) {
  auto isArmed = std::make_shared<bool>(false);
  layer.after(armed, [isArmed] { *isArmed = true; });
  layer.onTap([isArmed, onTap](const Touch&) {
    if (*isArmed) onTap();
    return true;
  });
}

}  // namespace

void playIntro(Node view, Node guideParent, const FirstVisit& visit) {
  const Node overlay = newGroup(view);
  const Node close = cui::newMaskLayer(overlay, 0.7);
  const Node skip = cui::newMaskLayer(overlay, 0.7);
  overlay.add(newRect(_W, _H)).at(_MW, _MH).setFillColor(gColor::black);
  const Image backing =
      overlay.add(cui::newSprite9Image({.path = "assets/image/scene2/headChange/image4.png"}));
  backing.at(375, storyY);
  std::vector<Node> lines;
  double height = 200;
  for (const std::string& line : visit.lines) {
    lines.push_back(overlay.add(newText(line, {.size = 24, .color = Color::hex(0xfcf2e3)})).setAlpha(0.01));
    height += lines.back().height() + lineGap;
  }
  if (visit.isFitted) backing.setHeight(height);
  layout::centerInY(storyY, lineGap, lines);
  for (const Node& line : lines) line.setX(_MW);

  auto shown = std::make_shared<size_t>(0);
  const auto showNext = [lines, shown] { lines[(*shown)++].to({.time = fadeIn, .alpha = 1}); };
  if (!lines.empty()) showNext();
  const Task timer = overlay.every(
      nextLine,
      [lines, shown, showNext, skip] {
        if (*shown < lines.size()) return showNext();
        skip.removeSelf();
      },
      static_cast<int>(lines.size()));
  onArmedTap(skip, introArmed, [lines, skip, timer] {
    gMusic::playEffect("button");
    timer.cancel();
    skip.removeSelf();
    for (const Node& line : lines) line.cancelTweens(), line.setAlpha(1);
  });
  onArmedTap(close, introArmed, [overlay, guideParent, visit] {
    gMusic::playEffect("button");
    overlay.removeSelf();
    openGuide(guideParent, visit);
  });
}

void openGuide(Node parent, const FirstVisit& visit) {
  const Node dialog = newGroup(parent);
  const Node layer = cui::newMaskLayer(dialog, 0.85);
  if (visit.speaker) {
    const Node figure = dialog.add(visit.speaker());
    if (visit.standsOnFeet) figure.setAnchor(0.5, 1);
    figure.at(visit.speakerAt);
  }
  dialog.add(newImage("assets/image/image9/image224.png")).setAnchor(0.5, 1).at(375, 1334);
  dialog.add(newText(visit.label, {.size = 26, .color = gColor::yellow})).setAnchor(0, 0.5).at(50, 1142);
  animations::breathingScale(dialog.add(newText("点击继续", {.size = 28})).at(660, 1294));
  const Node said = dialog.add(newText("", {.size = 22, .width = 670})).setAnchor(0, 0).at(40, 1190);
  if (visit.onGuide) visit.onGuide();

  // Over the whole display while the text is typed; it goes with the dialogue too.
  const Node skip = cui::newMaskLayer(stage(), 0.01);
  dialog.onRemove([skip] { skip.removeSelf(); });
  const auto characters = std::make_shared<std::vector<std::string>>(common::ustring(visit.text));
  auto typed = std::make_shared<size_t>(0);
  const Task typing = dialog.every(
      keystroke,
      [said, characters, typed, skip] {
        if (*typed < characters->size()) said.setText(said.text() + (*characters)[(*typed)++]);
        if (*typed >= characters->size()) skip.removeSelf();
      },
      static_cast<int>(characters->size()) + 1);
  skip.onTap([said, typing, skip, text = visit.text](const Touch&) {
    gMusic::playEffect("button");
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
