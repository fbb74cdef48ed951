/*
 * Passes calls on a scroll view handle to the object behind the node; where there is none, they
 * change nothing and answer with zeros or false. The functions for controls climb from parent to
 * parent instead, and so work at whatever depth a control lies in nested lists.
 */
#include "platform/input/input.hpp"
#include "platform/scroll/scrollObject.hpp"

using scroll::ScrollObject;

namespace {
ScrollObject* viewOf(Node node) { return display::objectOf<ScrollObject>(node); }
}  // namespace

Point ScrollView::getContentPosition() const { return viewOf(*this) ? viewOf(*this)->offset() : Point{}; }
Size ScrollView::contentSize() const { return viewOf(*this) ? viewOf(*this)->contentSize() : Size{}; }
Point ScrollView::endPosition() const { return viewOf(*this) ? viewOf(*this)->endPosition() : Point{}; }
bool ScrollView::isDragged() const { return viewOf(*this) && viewOf(*this)->isDragged(); }

ScrollView ScrollView::setScrollHeight(double height) const {
  if (auto* view = viewOf(*this)) view->scrollHeight = height;
  return *this;
}

ScrollView ScrollView::setScrollWidth(double width) const {
  if (auto* view = viewOf(*this)) view->scrollWidth = width;
  return *this;
}

ScrollView ScrollView::setIsLocked(bool isLocked, Axis axis) const {
  if (auto* view = viewOf(*this)) {
    if (axis != Axis::vertical) view->options.horizontalScrollDisabled = isLocked;
    if (axis != Axis::horizontal) view->options.verticalScrollDisabled = isLocked;
  }
  return *this;
}

void ScrollView::scrollToPosition(const Move& move) const {
  if (auto* view = viewOf(*this)) view->animate(move);
}

void ScrollView::setViewPosition(double x, double y) const {
  if (auto* view = viewOf(*this)) view->step({x, y});
}

void ScrollView::jumpTo(Point position) const {
  // A motion left running would move the content away again on its next frame.
  stop();
  if (auto* view = viewOf(*this)) view->place(view->clamped(position));
}

void ScrollView::stop() const {
  if (auto* view = viewOf(*this)) view->stop();
}

void ScrollView::takeFocus(const Touch& touch) const {
  // The focus makes follow() treat the coming moves as this view's drag, and grab() sets the point
  // they are measured from; without it the content would jump.
  input::stealFocus(*this);
  if (auto* view = viewOf(*this)) view->grab(touch);
}

ScrollView ScrollView::onScroll(Fn<void(Event)> listener) const {
  if (auto* view = viewOf(*this)) view->listeners.push_back(listener);
  return *this;
}

ScrollView newScrollView(const ScrollView::Options& options) {
  return display::make<ScrollObject>(options).as<ScrollView>();
}

bool scroll::handOver(Node control, const Touch& touch) {
  // A crosswise drag that no list can follow still belongs to the nearest one that moves at all.
  Node taker;
  for (Node above = control.parent(); above; above = above.parent()) {
    const ScrollObject* view = viewOf(above);
    if (!view) continue;
    const bool isLocked = view->options.horizontalScrollDisabled && view->options.verticalScrollDisabled;
    // For a sideways drag on a button in a vertical list, the list is noted as a stopgap, and a
    // horizontal view further out replaces it. A control that is itself a scroll view gets no
    // stopgap: it keeps the drag unless a view around it can follow.
    if (view->canFollow(touch) || (!taker && !isLocked && !viewOf(control))) taker = above;
    if (view->canFollow(touch)) break;
  }
  if (taker) taker.as<ScrollView>().takeFocus(touch);
  return taker.isExist();
}

void scroll::stopAround(Node control) {
  for (Node above = control.parent(); above; above = above.parent()) {
    // A view already springing back goes on, or it would be left beyond its limit.
    if (ScrollObject* view = viewOf(above)) view->rest();
  }
}
