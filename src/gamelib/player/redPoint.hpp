#pragma once

#include <optional>
#include <string>

#include "gamelib/navigation/activityTime.hpp"

// One red dot of the current player, remembered across restarts. The handle holds only its name, so it may
// be copied into callbacks and kept.
class RedPoint {
 public:
  explicit RedPoint(std::string name) : name_(std::move(name)) {}

  bool exists() const { return cells().isPresent(); }
  bool isRaised() const;
  // The player has looked: lowers a raised flag and saves the store.
  void clear() const;
  // Does not save; does nothing before the record exists.
  void setFlag(bool isRaised) const;

  // [start, end, flag, last raised], and whatever its activity adds.
  const Value& cells() const;
  // Does not save.
  void set(int position, Value cell) const;
  void replace(Value cells) const;

 private:
  std::string name_;
};

namespace gUI {

struct RedDateOptions {
  std::string sName;
  // Whether the dot rises again after the settlement.
  bool isActive = true;
  ActivityTime tTimeData;
  // The server clock when missing.
  std::optional<int64_t> curTime;
};

// Creates the record if need be and raises its flag once when the activity has begun and once when it has
// been settled. The names "3001" to "4999" start empty and are left to their callers. Never saves.
RedPoint getRedDate(const RedDateOptions& options);
// Rises at the first call of each day.
RedPoint getDailyRedDate(const std::string& name);
// The name of a run's dot where an activity numbers them from a base ("3000" and a small type of 7 make
// "3007"): summed wide, so that every small type keeps a name of its own.
std::string runDotName(int base, int smallType);

}  // namespace gUI
