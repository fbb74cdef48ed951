#pragma once

#include <vector>

namespace bench {

// What the machine itself asks for a frame, with none of our code: a bare GL loop that blends two full-screen
// pictures and 400 small ones, waiting for each frame to finish.
struct Floor {
  double frameMs = 0;
  double peakMemoryMb = 0;
};

// The bare loop runs in a child process of its own, so that its memory is that of a GL program alone. It is
// asked for a frame time beside each scene, so that the machine's drift over a run moves the floor and the
// scene alike.
class FloorLoop {
 public:
  FloorLoop();
  ~FloorLoop();
  FloorLoop(const FloorLoop&) = delete;
  FloorLoop& operator=(const FloorLoop&) = delete;

  Floor measure();

 private:
  int ask_ = -1;
  int answer_ = -1;
  int child_ = -1;
};

// The process's peak resident memory so far.
double peakMemoryMb();
double median(std::vector<double> samples);

}  // namespace bench
