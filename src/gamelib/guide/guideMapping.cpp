#include "gamelib/guide/guideMapping.hpp"

#include "gamelib/guide/guideStep.hpp"
#include "util/mathlib.hpp"

namespace gGuide {
namespace {

constexpr int shortTable = 22;

// The steps' ids come from a table that a fix pack may replace: the bounds and the shifted id are taken wide.
std::optional<int> shift(int id, int64_t first, int64_t last, int by) {
  return first <= id && id <= last ? mathlib::shiftedID(id, by) : std::nullopt;
}

// Not the count of the steps: their ids leave gaps.
int lastID() { return Step::all().empty() ? 0 : Step::all().back().id; }

}  // namespace

std::optional<int> guideMapping(int id) {
  switch (id) {
    case 12: return 17;
    case 13: return 18;
    case 14: return 20;
    default: return shift(id, 1, 11, 0);
  }
}

std::optional<int> guideMapping2(int stored) { return shift(stored, 101, 100 + shortTable, -100); }
std::optional<int> guideMapping3(int id) { return shift(id, 1, shortTable, 100); }
std::optional<int> guideMapping4(int stored) { return shift(stored, 201, int64_t{200} + lastID(), -200); }
std::optional<int> guideMapping5(int id) { return shift(id, 1, lastID(), 200); }
std::optional<int> guideMapping7(int stored) { return shift(stored, 301, int64_t{300} + lastID(), -300); }
std::optional<int> guideMapping8(int id) { return shift(id, 1, lastID(), 300); }
std::optional<int> guideMapping9(int id) { return shift(id, 31, 39, 2); }

}  // namespace gGuide
