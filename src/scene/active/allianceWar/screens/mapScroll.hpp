#pragma once

#include <cstdint>
#include <optional>

#include "platform/display/geometry.hpp"
#include "scene/active/allianceWar/screens/mapGeometry.hpp"

// How the territory map scrolls: a window of two pages that the player drags both ways and flings sideways,
// moving on by a page at either edge. The drawn map follows it every frame.
namespace allianceWar {

// From the window's first page, its left edge, as far as the second page's right edge meets the screen's.
constexpr double leftmost = _W - 2 * pageWidth, rightmost = 0;
// The pages' top edge from the canvas's bottom: the lower half of the map, up to the upper.
constexpr double lowest = -pageHeight, highest = -_H;
// Quicker touches fling.
constexpr int64_t flingBelowMs = 300;

struct WindowRequest {
  std::optional<int> startPage;
  std::optional<int> goToID;  // a map position
  bool isTwinkle = false;     // a region just won: its left-hand tiles show the page before too
  bool noMove = false;
};

struct FrameStep {
  enum class Paging { none, advance, back };
  Paging paging = Paging::none;
  bool showsArrows = false;
  bool hidesLeft = false, hidesRight = false;
};

class MapScroll {
 public:
  MapScroll(int pageCount, int tilesPerSeat) : pageCount_(pageCount), tilesPerSeat_(tilesPerSeat) {}

  void began(Point at, int64_t ms);
  void moved(Point at);
  void ended(Point at, int64_t ms);

  // The window that a rebuild shows, from now on the current one.
  int openWindow(const WindowRequest& request);
  // A cell of the window (from its page's centre) to bring to the middle of the screen's height; on
  // `page` also to the middle of a page's width.
  void aimAt(Point cell) { verticalTarget_ = cell; }
  void aimAcross(Point cell, int page) { horizontalTarget_ = {cell, page}; }

  // Once a frame: the fling, the targets, the drag, then the paging. After an advance or a step back the
  // caller rebuilds the window.
  FrameStep frame();

  int start() const { return start_; }
  double h() const { return h_; }
  double v() const { return v_; }
  double velocity() const { return u_; }
  // Where the road layer's left edge stands.
  double roadX() const { return h_ - 769 * (start_ - 1); }

 private:
  FrameStep page();

  int pageCount_, tilesPerSeat_;
  int start_ = 1;
  double h_ = 0, v_ = highest;
  double dx_ = 0, dy_ = 0, u_ = 0;
  Point last_, began_;
  int64_t beganMs_ = 0;
  bool isFingerDown_ = true;  // until the first touch ends
  std::optional<Point> verticalTarget_;
  struct Across {
    Point cell;
    int page = 1;
  };
  std::optional<Across> horizontalTarget_;
};

}  // namespace allianceWar
