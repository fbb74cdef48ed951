#pragma once

#include "platform/skeleton/skeleton.hpp"
#include "scene/active/defendCity/wallRing.hpp"

namespace defendCity {

// The player's figure on the wall.
class Token {
 public:
  Token(Node layer, const WallRing& ring, int square);

  void centre() const { ring_.centreOn(root_); }
  // `pace` is the time for one square.
  void addWalk(Sequence& show, int from, int to, Millis pace) const;

 private:
  Point placeOf(int square) const;
  Point waypoint(int index) const { return layer_[concat("gHouse", index)].position(); }
  void addStride(Sequence& show, int from, Millis pace) const;
  void addLeg(Sequence& show, const char* facing, Point target, Millis time) const;
  void stand(int square) const;

  const Node layer_;
  const WallRing& ring_;
  const Prefab root_;
  const Skeleton figure_;
};

}  // namespace defendCity
