#pragma once

#include <functional>
#include <memory>

namespace physics {

struct Point {
  double x = 0, y = 0;
};

// A world without gravity whose circles are placed by hand each frame; it only reports when two of them
// begin to touch. Positions are in points of the design canvas.
class World {
 public:
  using Body = int;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A sensor reports touches and is never pushed; a solid circle neither moves by itself.
  Body addCircle(Point centre, double radius, bool isSensor);
  void moveTo(Body body, Point centre);
  void remove(Body body);
  // One sixtieth of a second; `began` runs for every pair that starts to touch in it.
  void step();
  void onBegan(std::function<void(Body, Body)> listener);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace physics
