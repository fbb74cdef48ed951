#pragma once

#include "platform/display/geometry.hpp"
#include "util/millis.hpp"

// In canvas coordinates.
struct Touch {
  enum class Phase { began, moved, ended, cancelled };

  Phase phase = Phase::began;
  Point position;
  Point start;
  Millis time{};

  bool isOver() const { return phase == Phase::ended || phase == Phase::cancelled; }
  // Whether it is more than `points` from its start on either axis.
  bool hasMoved(double points) const {
    const Point by = position - start;
    return by.x > points || -by.x > points || by.y > points || -by.y > points;
  }
};
