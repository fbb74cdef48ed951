/*
 * Lays out chat messages as a column of rows and reports when the reader drags it down past the
 * top. Full fills and single additions share one append step, which skips messages that are left
 * out or already listed. The set of listed messages and the running height describe the same rows,
 * so a fill resets both first.
 */
#include "scene/shared/chat/chatList.hpp"

#include "gamelib/net/gNet.hpp"
#include "scene/shared/chat/session.hpp"

namespace chat {
namespace {

constexpr Millis followTime = 500ms;

double number(const char* name) { return fabs("rowFabs").number(name); }

}  // namespace

ChatList::ChatList(Node parent, const Options& options, Callback onPull)
    : options_(options),
      root_(parent.add(fabs("rowFabs").create("createList", {{"height", options.height}}))),
      view_(root_.scroll("_scroll")),
      spinner_(root_.add(gNet::createLoading()).at(0, 0).hide()) {
  view_.setY(options.height / 2);
  root_.bind({{"isEmpty", [this] { return options_.tellsWhenEmpty && rowsHeight_ == 0; }}});
  view_.onScroll([this, onPull](ScrollView::Event event) { hear(event, onPull); });
}

void ChatList::fill(const chat::Messages& messages) {
  view_.removeChildren();
  listed_.clear();
  rowsHeight_ = 0;
  append(messages);
  view_.jumpTo(view_.endPosition());
  spinner_.hide();
}

// If the rows were 1000 high and are now 1600, a glimpse of 50 puts the content at -550: the old
// top row stays in sight with 50 of older rows above it.
void ChatList::fillWithOlder(const chat::Messages& messages) {
  const double heightBefore = rowsHeight_;
  fill(messages);
  view_.jumpTo({0, heightBefore - rowsHeight_ + number("olderGlimpse")});
}

void ChatList::addRow(const chat::Messages& messages, Follow follow) {
  // On its way to the end it counts as there, or a burst of messages would shake the reader off.
  const bool isAtEnd = following_.isActive() || offset() < view_.endPosition().y + number("nearTheEnd");
  // The append comes first in the condition so that rows are added even when the view then stays
  // put. It also moves the end, which is why isAtEnd is read before it.
  if (!append(messages) || !(isAtEnd || follow == Follow::always) || view_.isDragged()) return;
  view_.scrollToPosition({.y = view_.endPosition().y, .time = followTime});
  following_ = view_.after(followTime, {});
}

void ChatList::setIsLocked(bool isLocked) const { view_.setIsLocked(isLocked, ScrollView::Axis::vertical); }

bool ChatList::append(const chat::Messages& messages) {
  const double heightBefore = rowsHeight_, margin = number("margin"), rowGap = number("rowGap");
  for (const chat::Message& message : messages) {
    if (options_.isLeftOut(message) || !listed_.insert(message.identity()).second) continue;
    const Row row = options_.createItem(message);
    view_.add(row.node).at(view_.width() / 2, margin + rowsHeight_);
    rowsHeight_ += row.height + rowGap;
  }
  // Each row adds a gap after itself, so the last gap comes off. Two rows of 100 with gap 10 and
  // margin 20 start at 20 and 130 and give 250.
  view_.setScrollHeight(rowsHeight_ - rowGap + 2 * margin);
  root_.update();
  return rowsHeight_ > heightBefore;
}

void ChatList::hear(ScrollView::Event event, const Callback& onPull) const {
  const double pullDistance = number("pullDistance");
  spinner_.setVisible(offset() >= pullDistance).setY(offset() / 2);
  if (event == ScrollView::Event::released && offset() > pullDistance) onPull();
}

}  // namespace chat
