/*
 * Shows one line at a time in a frame sized to its text, either whole at once or typed out.
 * sayNext() fetches a line from the model and show() rebuilds the group's content around it.
 * Fetching a dialogue line also stores its speaker, which show() needs for the direction of the
 * frame. A typed line puts a screen-wide layer over everything, so that a tap finishes the typing
 * instead of reaching what lies below.
 */
#include "scene/active/show/screens/talkBubble.hpp"

#include "cUI/richText.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "platform/display/font.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/rules/placeRules.hpp"
#include "scene/active/show/screens/pieces.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/typing.hpp"

namespace show {
namespace {

// A wrapped line has more text, so it is typed with half the pause of a single one.
constexpr Millis lifetime = 4000ms, wrappedStep = 40ms, lineStep = 80ms;

}  // namespace

// A bubble that goes by itself gets no tap handler. The first line is shown from here, so for an
// untyped line onComplete runs before the creator has the bubble in hand.
TalkBubble::TalkBubble(Node group, ShowViewModel& model, BubbleOptions options)
    : group_(group), model_(model), options_(std::move(options)) {
  if (options_.isGone) {
    group_.after(lifetime, [group] { group.removeSelf(); });
  } else {
    gUI::onRelease(group_, [this] {
      gMusic::playEffect("button");
      sayNext();
    });
  }
  sayNext();
}

std::string TalkBubble::nextLine() {
  // Dialogue takes precedence over a ceremony line. With neither set the line is empty, which
  // hides the bubble.
  if (options_.isShowText) {
    const ScriptLine line = model_.getDialog(options_.princeID, options_.isJoin, options_.index);
    person_ = line.speaker;
    return std::string(line.text);
  }
  if (!options_.talkKind) return "";
  const int kind = static_cast<int>(*options_.talkKind);
  return options_.princeID > 0 ? model_.getTalkText(kind, options_.princeID) : model_.getTalkText(kind);
}

void TalkBubble::sayNext() { show(nextLine()); }

void TalkBubble::show(const std::string& line) {
  group_.removeChildren();
  group_.setVisible(!line.empty());
  // An empty line leaves the group hidden and cleared, and onComplete is not called for it.
  if (line.empty()) return;
  const PrefabModule fabs = placeFabs();
  const double room = options_.width - fabs.number("bubbleMargin");
  // Measured unwrapped first: a line that fits keeps the given height, 110 by default, and a
  // longer one is set to the room's width and grows the frame by its own height.
  const bool isWrapped = font::textWidth(line, options_.fontSize) > room;
  const Node text = cui::newRichText(line, {.size = options_.fontSize,
                                            .color = fabs.color("bubbleInk"),
                                            .width = isWrapped ? room : 0,
                                            .valign = 0.5});
  const double height = isWrapped ? text.height() + fabs.number("bubbleGrowth") : options_.height;
  const double edges = fabs.number("bubbleEdges");
  const Node frame = group_.add(newImage(fabs.picture("bubble")).setEdges({edges, edges, edges, edges}));
  frame.setSize(options_.width, height);
  // Only the frame is flipped; the text is a separate child and stays readable.
  if (options_.isShowText && isBubbleMirrored(options_.princeID, person_)) frame.setXScale(-1);
  // Centred by the size of the whole line, before typing starts, so the text does not shift as it
  // fills. A text of 200 by 40 starts at -100, -20.
  group_.add(text).setAnchor(0, 0).at(-text.width() / 2, -text.height() / 2);
  animations::popIn(group_);
  if (options_.isTalk) return typeLine(text, line, isWrapped ? wrappedStep : lineStep);
  options_.onComplete();
}

void TalkBubble::typeLine(Node text, const std::string& line, Millis step) {
  // On the parent, which stays where it is while the bubble is placed and pops in, so it keeps the whole
  // screen.
  const Node parent = group_.parent();
  const Node layer = parent.add(newRect(750, 1334)).setAnchor(0, 0).setAlpha(0.01);
  // Converts the screen's origin into the parent's space, so the layer covers the screen wherever
  // the parent stands.
  layer.at(parent.contentToLocal({0, 0})).swallowTouches();
  // The layer is not a child of the group, so it has to be removed explicitly if the text goes
  // before typing ends. After a finished line both removals run.
  text.onRemove([layer] { layer.removeSelf(); });
  const typing::Typist typist =
      typing::type(text, line,
                   {.step = step,
                    .delay = options_.talkDelayTime,
                    .write = [text](const std::string& shown) { text.as<cui::RichText>().setText(shown); },
                    .onComplete =
                        [this, layer] {
                          layer.removeSelf();
                          options_.onComplete();
                        }});
  gUI::onRelease(layer, [typist] { typist.finish(); });
}

// The group owns the bubble, so the reference is good only while the group stands; with isGone
// that is four seconds.
TalkBubble& createTalkBubble(Node parent, ShowViewModel& model, const BubbleOptions& options) {
  const Node group = parent.add(newGroup());
  return group.own<TalkBubble>(group, model, options);
}

}  // namespace show
