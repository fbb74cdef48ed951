#pragma once

#include <memory>

#include "platform/display/node.hpp"

// Runs the jobs behind Task, oldest first. A job started in one frame first runs in the next.
namespace scheduler {

enum class Kind { timer, tween, frameListener };

class Job {
 public:
  virtual ~Job() = default;
  // `age` leaves out the time spent paused.
  virtual void step(Millis age) = 0;

  // Set before the last callback runs, so that the callback sees the job as over.
  bool isOver = false;
};

Task start(Node owner, Kind kind, std::unique_ptr<Job> job);
void cancelAll(Node owner, Kind kind);
int count(Kind kind);
void runFrame();
// Hears of every tween that starts.
void traceTweens(Fn<void(Task, const Tween&)> tracer);

}  // namespace scheduler
