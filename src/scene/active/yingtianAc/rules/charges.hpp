#pragma once

#include <cstdint>
#include <optional>

#include "gamelib/navigation/activityTime.hpp"
#include "util/counts.hpp"
#include "util/value.hpp"

namespace yingtianAc {

// Charges that regrow one a period from `start` up to a cap.
struct Charge {
  int64_t count = 0;
  int64_t start = 0;  // server seconds from which the next one is counted

  // Held where read, so that the regrowth's sums cannot overflow.
  static Charge of(const Value& count, const Value& start) {
    return {countFrom(count), ActivityTime::secondsFrom(start)};
  }
  static Charge from(const Value& pair) { return of(pair[1], pair[2]); }
  Value toValue() const { return Value::list({count, start}); }
  bool operator==(const Charge&) const = default;
};

// Takes in the charges grown by `now`; gives the seconds to the next, or nothing for a full pair, one whose
// start lies ahead, or a period that is not set.
std::optional<int64_t> regrow(Charge& charge, int64_t cap, int64_t period, int64_t now);

// The charges held by `now`, counting from a stored pair, without a cap.
int64_t grownCount(const Charge& stored, int64_t period, int64_t now);

}  // namespace yingtianAc
