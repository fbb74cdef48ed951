#pragma once

#include <vector>

namespace bench {

// What the machine itself asks for a frame, with none of our code: a bare GL loop that blends two full-screen
// pictures and 400 small ones, waiting for each frame to finish.
struct Floor {
  double frameMs = 0;
  double peakMemoryMb = 0;
};

// Runs in a child process, so that its memory is that of a GL program alone.
Floor measureFloor();

// The process's peak resident memory so far.
double peakMemoryMb();
double median(std::vector<double> samples);

}  // namespace bench
