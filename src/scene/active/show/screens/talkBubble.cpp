#include "scene/active/show/screens/talkBubble.hpp"

#include "cUI/richText.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "platform/display/font.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/rules/placeRules.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/typing.hpp"

namespace show {
namespace {

constexpr double margin = 30, grownBy = 70, frameEdges = 50;
constexpr Millis lifetime = 4000ms, wrappedStep = 40ms, lineStep = 80ms;
constexpr Color lineColour = Color::hex(0xFFF9D7);

}  // namespace

TalkBubble::TalkBubble(Node group, ShowViewModel& model, BubbleOptions options)
    : group_(group), model_(model), options_(std::move(options)) {
  if (options_.isGone) {
    group_.after(lifetime, [group] { group.removeSelf(); });
  } else {
    gUI::onRelease(group_, [this] {
      gMusic::playEffect("button");
      refreshText();
    });
  }
  refreshText();
}

std::string TalkBubble::nextLine() {
  if (options_.isShowText) {
    const ScriptLine line = model_.getDialog(options_.princeID, options_.isJoin, options_.index);
    person_ = line.speaker;
    return std::string(line.text);
  }
  if (!options_.iType) return "";
  const int kind = static_cast<int>(*options_.iType);
  return options_.princeID > 0 ? model_.getTalkText(kind, options_.princeID) : model_.getTalkText(kind);
}

void TalkBubble::refreshText() { show(nextLine()); }

void TalkBubble::show(const std::string& line) {
  group_.removeChildren();
  group_.setVisible(!line.empty());
  if (line.empty()) return;
  const double room = options_.width - margin;
  const bool isWrapped = font::textWidth(line, options_.fontSize) > room;
  const Node text = cui::newRichText(
      line, {.size = options_.fontSize, .color = lineColour, .width = isWrapped ? room : 0, .valign = 0.5});
  const double height = isWrapped ? text.height() + grownBy : options_.height;
  const Node frame = group_.add(newImage("assets/image/scene2/show/other/chat.png")
                                    .setEdges({frameEdges, frameEdges, frameEdges, frameEdges}));
  frame.setSize(options_.width, height);
  if (options_.isShowText && isBubbleMirrored(options_.princeID, person_)) frame.setXScale(-1);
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
  layer.at(parent.contentToLocal({0, 0})).swallowTouches();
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

TalkBubble& createTalkBubble(Node parent, ShowViewModel& model, const BubbleOptions& options) {
  const Node group = parent.add(newGroup());
  return group.own<TalkBubble>(group, model, options);
}

}  // namespace show
