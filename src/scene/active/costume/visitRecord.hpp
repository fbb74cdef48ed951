#pragma once

#include <cstdint>

#include "util/value.hpp"

namespace costume {

// What the device remembers of one event: whose record it is, the intro, and whether the first free and the
// first paid draw have asked.
struct VisitRecord {
  int64_t aStart = 0;
  bool isIntroShown = false;
  int64_t freeDraws = 0, paidDraws = 0;

  static VisitRecord from(const Value& stored) {
    return {stored[1].integer(), stored[2].integer() == 1, stored[3].integer(), stored[4].integer()};
  }
  Value toValue() const { return Value::list({aStart, isIntroShown ? 1 : 0, freeDraws, paidDraws}); }
  // A later event starts the record again; an earlier or the same one keeps it.
  VisitRecord forEvent(int64_t eventStart) const {
    return aStart < eventStart ? VisitRecord{eventStart} : *this;
  }
};

}  // namespace costume
