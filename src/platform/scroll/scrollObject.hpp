#pragma once

#include "platform/display/object.hpp"
#include "platform/scroll/scrollView.hpp"

namespace scroll {

class ScrollObject : public display::Box {
 public:
  explicit ScrollObject(const ScrollView::Options& options);

  Object& content() override { return content_ ? *content_.object() : *this; }
  void setSize(Size size) override;
  void draw(render::Canvas& canvas, const render::State& state) const override;

  Point offset() const { return offset_; }
  Size contentSize() const;
  Point endPosition() const;
  Point clamped(Point position) const;
  bool canFollow(const Touch& touch) const;
  bool isDragged() const;

  void place(Point position);
  // Whether the content moved.
  bool step(Point target);
  void animate(const ScrollView::Move& move);
  void stop() { motion_.cancel(); }
  // Stops, unless the content is on its way back from beyond a limit.
  void rest();
  void grab(const Touch& touch);

  ScrollView::Options options;
  std::optional<double> scrollWidth, scrollHeight;
  std::vector<Fn<void(ScrollView::Event)>> listeners;

 protected:
  virtual void onScrolled() {}

 private:
  bool follow(const Touch& touch);
  void release(const Touch& touch);
  void fling(Point speed);
  void springBack();
  void placeScrollBar() const;
  void report(ScrollView::Event event) const;

  Node content_;  // its children see it as their parent, and so can remove it
  Node scrollBar_;
  Point offset_, grabbedAt_;
  Millis grabTime_{}, lastMoveTime_{};
  Task motion_;
};

}  // namespace scroll
