#pragma once

#include <cstdint>

#include "scene/active/heroPK/rules/rows.hpp"

namespace heroPK {

// The two layouts of one match list: the own matches, and a contestant's as a worshipper or viewer sees them.
enum class MatchLayout { own, situation };

struct MatchSubject {
  PlayerKey key;
  const MatchSide& opponent(const MatchRow& row) const { return row.one.key() == key ? row.two : row.one; }
  bool hasWon(const MatchRow& row) const { return row.isWonBy(key); }
};

// The replay's outcome: 1 won, 2 lost, 3 a bye. A bye with result 9 stays lost in the own list only.
int matchOutcome(const MatchRow& row, const MatchSubject& subject, MatchLayout layout);

enum class RowState { eliminated, pending, lost, wonClaimed, wonUnclaimed };
RowState rowState(const MatchRow& row, const MatchSubject& subject, bool isEliminated, bool isClaimed);

// A row's clock: hidden before the pre-fight count-down, then the count-down to the start, then the count of
// the result, then past.
struct RowClock {
  enum class Kind { hidden, starting, counting, past } kind = Kind::hidden;
  int64_t left = 0;
};
RowClock rowClock(int64_t start, int64_t preFight, int64_t counting, int64_t now);

// Where the list opens: the offset of `chosen` (rows above it) at `rowHeight`, kept off the end of `count`
// rows by `tail`, plus the headings that stand above it.
struct ListScroll {
  double rowHeight = 0, tail = 0, heading = 0, secondHeading = 0;
  int secondHeadingAfter = 0;  // rows above which the second heading stands
};
double scrollOffset(int chosen, int count, const ListScroll& scroll);

}  // namespace heroPK
