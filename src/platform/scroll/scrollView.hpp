#pragma once

#include "platform/display/node.hpp"

// A clipped window, centred on its origin, over content that is dragged and flung. Children are placed from
// the content's top-left corner. The content position is (0, 0) at the start and grows negative.
class ScrollView : public Handle<ScrollView> {
 public:
  struct Options {
    double width = 0, height = 0;
    double topPadding = 0, bottomPadding = 0, leftPadding = 0, rightPadding = 0;
    bool horizontalScrollDisabled = false, verticalScrollDisabled = false;
    bool isBounceEnabled = true;
    bool hideBackground = true;
    bool hideScrollBar = true;
  };

  // No limits apply to the target.
  struct Move {
    std::optional<double> x, y;
    Millis time = 400ms;
    Ease ease = Ease::linear;
    Callback onComplete;
  };

  enum class Axis { both, horizontal, vertical };
  enum class Event { moved, released };

  Point getContentPosition() const;
  // With the paddings, and never less than the window. Measured from the content unless it has been set.
  Size contentSize() const;
  // The position that shows the content's far corner.
  Point endPosition() const;
  ScrollView setScrollHeight(double height) const;
  ScrollView setScrollWidth(double width) const;
  ScrollView setIsLocked(bool isLocked, Axis axis = Axis::both) const;

  void scrollToPosition(const Move& move) const;
  // One step as a drag makes it: within the limits, or with bounce half as far beyond them.
  void setViewPosition(double x, double y) const;
  // At once and within the limits.
  void jumpTo(Point position) const;
  void stop() const;
  // Starts a drag from a touch that began on a child.
  void takeFocus(const Touch& touch) const;
  bool isDragged() const;
  // "moved" comes after every step of a drag, fling or scroll; "released" when the finger lifts.
  ScrollView onScroll(Fn<void(Event)> listener) const;
};

ScrollView newScrollView(const ScrollView::Options& options);

// For controls, which thus need not be told what list they lie in.
namespace scroll {

// Gives a drag to the nearest scroll view around the control that can follow it. The control then hears the
// touch as cancelled. False when there is none.
bool handOver(Node control, const Touch& touch);
// A finger on a control stops the lists around it.
void stopAround(Node control);

}  // namespace scroll
