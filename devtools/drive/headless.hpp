#pragma once

#include <string>
#include <vector>

#include "platform/display/geometry.hpp"
#include "util/context.hpp"
#include "util/fn.hpp"
#include "util/millis.hpp"

namespace drive {

// A folder that goes with its owner.
class Scratch {
 public:
  Scratch();
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A context without a window: virtual clock, fixed seed, the checkout's art and settings, empty documents.
class Headless {
 public:
  // A Wednesday, noon in the servers' zone.
  static constexpr double startTime = 1781668800;

  // With `home` the documents outlast the context, as they do a restart.
  explicit Headless(const std::string& home = "");
  void makeCurrent() { context_.makeCurrent(); }

 private:
  Scratch scratch_;
  Context context_;
};

// The errors logged so far; whoever expected one takes it out.
std::vector<std::string>& loggedErrors();
// The faults among them, which fail a walk of damaged answers too; kept until taken.
std::vector<std::string>& loggedFaults();
bool takeError(std::string_view part);

void runFrames(int count);
void wait(Millis time);
// Whether it came true in time.
bool waitUntil(Fn<bool()> isReached, Millis limit = 5s);
// Runs frames until no request is under way.
void settle();
// Adds to what counts as under way, beside HTTP.
void settleAlso(Fn<bool()> isBusy);

void tapAt(Point point);
// With `holdTime` the finger rests before it lifts, so nothing is flung.
void drag(Point from, Point to, Millis holdTime = 0ms);

}  // namespace drive
