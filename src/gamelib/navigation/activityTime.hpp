#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/node.hpp"
#include "util/value.hpp"

// What a time record counts as where it leaves a field out. An activity whose rules say otherwise gives its
// own.
struct ActivityTimeDefaults {
  int64_t computeTime = 0;
  int pStart = 0, pEnd = 0;
};

// One run of an activity, in seconds of the server clock. Activities differ on which side a boundary second
// falls: those that do not follow `phase` compare the fields themselves.
struct ActivityTime {
  enum class Phase { before, preview, running, settling, claiming, over };

  int smallType = 0;
  int64_t iStart = 0;        // the preview begins
  int64_t aStart = 0;        // play begins
  int64_t aEnd = 0;          // play ends
  int64_t computeTime = 0;   // the length of the settlement
  int64_t iEnd = 0;          // claiming ends
  int pStart = 0, pEnd = 0;  // the daily hours, where there are any
  std::string name;
  Value row;  // for the fields that only one activity has

  using Defaults = ActivityTimeDefaults;

  static ActivityTime from(const Value& row, const Defaults& defaults = {});

  // The runs of a big type, in the server's order.
  static std::vector<ActivityTime> all(int bigType, const Defaults& defaults = {});
  static std::optional<ActivityTime> first(int bigType, const Defaults& defaults = {});
  static std::optional<ActivityTime> first(int bigType, int smallType, const Defaults& defaults = {});
  static std::optional<ActivityTime> last(int bigType, int smallType, const Defaults& defaults = {});

  int64_t settledAt() const;
  // Each phase includes its first second and not its last.
  Phase phaseAt(int64_t time) const;
  Phase phase() const;
};

namespace gUI {

std::optional<ActivityTime> getRankActiveConfig(int kind, int smallType);

struct ActivityEnd {
  bool isSettling = false;  // both ends of the settlement included
  int64_t settledAt = 0;    // 0 outside it
  std::optional<ActivityTime> time;
};

ActivityEnd isActivityEnd(int kind, int smallType);

}  // namespace gUI
