/*
 * Turns touches into the position of a two-page window. The touch handlers only gather drag
 * distance and fling speed; frame() spends both once a frame, applies a waiting target and then
 * lets page() shift the window at an edge. openWindow() sets the first page, against which a
 * sideways target is measured, so it has to run before the frame that takes the target.
 */
#include "scene/active/allianceWar/screens/mapScroll.hpp"

#include <algorithm>
#include <cmath>

#include "scene/active/allianceWar/screens/mapGeometry.hpp"

namespace allianceWar {
namespace {

constexpr double decay = 0.98, slowest = 0.4, pointsPerFrame = 20;

// A won region in the seat's left-hand columns shows best with the page before it.
bool leansLeft(int tile) {
  for (const int left : {1, 2, 5, 8, 9, 12, 15, 16, 19, 22, 23})
    if (tile == left) return true;
  return false;
}

}  // namespace

void MapScroll::began(Point at, int64_t ms) {
  u_ = 0;
  last_ = began_ = at;
  beganMs_ = ms;
  isFingerDown_ = true;
}

void MapScroll::moved(Point at) {
  u_ = 0;
  dx_ += at.x - last_.x;
  dy_ += at.y - last_.y;
  last_ = at;
}

void MapScroll::ended(Point at, int64_t ms) {
  u_ = 0;
  // A touch of no measurable length would fling for ever.
  const int64_t duration = ms - beganMs_;
  // A drag of 100 points in 200 ms gives 100 / 200 * 20 = 10 points a frame, which frame() cuts to
  // 9.8 before its first use.
  if (duration > 0 && duration < flingBelowMs)
    u_ = (at.x - began_.x) / static_cast<double>(duration) * pointsPerFrame;
  isFingerDown_ = false;
}

int MapScroll::openWindow(const WindowRequest& request) {
  int start = request.startPage.value_or(start_);
  if (request.goToID) {
    start = pageOf(*request.goToID, tilesPerSeat_);
    if (request.isTwinkle && leansLeft(tileNumber(*request.goToID, tilesPerSeat_)))
      start = std::max(1, start - 1);
  }
  // Two pages show at once, so of 5 pages the last start is 4; a start of 5 falls back to 1, not
  // to 4.
  if (pageCount_ > 0 && start > pageCount_ - 1) start = 1;
  start_ = std::max(start, 1);
  if (request.noMove) u_ = 0;
  return start_;
}

FrameStep MapScroll::frame() {
  if (std::abs(u_) > slowest) {
    u_ *= decay;
    dx_ += u_;
  }
  // This resets h_, so it has to come before the sideways target, which sets h_ anew.
  if (verticalTarget_) {
    h_ = 0;
    v_ = lowest - verticalTarget_->y + _MH;
    verticalTarget_.reset();
  }
  if (horizontalTarget_) {
    h_ = -horizontalTarget_->cell.x - pageWidth * (horizontalTarget_->page - start_);
    horizontalTarget_.reset();
  }
  h_ += dx_;
  v_ = std::clamp(v_ + dy_, lowest, highest);
  dx_ = dy_ = 0;
  // Taken before page() corrects h_, so a drag beyond an edge shows no arrows in that frame.
  const bool showsArrows = isFingerDown_ && h_ > leftmost && h_ < rightmost;
  FrameStep step = page();
  step.showsArrows = showsArrows;
  return step;
}

// The window moves by one page at an edge, keeping what shows where it was.
FrameStep MapScroll::page() {
  FrameStep step;
  const bool isFirst = start_ == 1, isLast = start_ + 1 >= pageCount_;
  if (h_ > rightmost) {
    if (isFirst) {
      h_ = rightmost;
      step.hidesLeft = true;
    } else {
      --start_;
      // At h_ = 5 on start page 3, the start becomes 2 and h_ -764; page 3 now lies 769 further
      // right, again at 5.
      h_ -= pageWidth;
      step.paging = FrameStep::Paging::back;
    }
  } else if (h_ < leftmost) {
    if (isLast) {
      h_ = leftmost;
      step.hidesRight = true;
    } else {
      ++start_;
      h_ += pageWidth;
      step.paging = FrameStep::Paging::advance;
    }
  }
  return step;
}

}  // namespace allianceWar
