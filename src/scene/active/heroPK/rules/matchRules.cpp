/*
 * Works out what one row of a match list shows, namely its outcome code, state and clock, and
 * where the list opens. The functions calculate from their arguments alone, and MatchSubject tells
 * which side of a row is the player's.
 */
#include "scene/active/heroPK/rules/matchRules.hpp"
#include "util/mathlib.hpp"

namespace heroPK {

int matchOutcome(const MatchRow& row, const MatchSubject& subject, MatchLayout layout) {
  int code = subject.hasWon(row) ? 1 : 2;
  const MatchSide& opponent = subject.opponent(row);
  if (!opponent.isMatched) return code;
  const bool isNeither = row.result == MatchResult::neither;
  if (isNeither) code = 2;
  if (opponent.userID <= 0 && (layout == MatchLayout::situation || !isNeither)) code = 3;
  return code;
}

RowState rowState(const MatchRow& row, const MatchSubject& subject, bool isEliminated, bool isClaimed) {
  if (isEliminated) return RowState::eliminated;
  // An open match is tested before hasWon, which is false for it too and would turn it into a lost
  // one.
  if (row.result == MatchResult::open) return RowState::pending;
  if (!subject.hasWon(row)) return RowState::lost;
  return isClaimed ? RowState::wonClaimed : RowState::wonUnclaimed;
}

RowClock rowClock(int64_t start, int64_t preFight, int64_t counting, int64_t now) {
  using Kind = RowClock::Kind;
  // A damaged start holds at the ends of time, and so does each bound.
  if (now <= mathlib::subtracted(start, preFight)) return {};
  // With start 1000, preFight 300 and counting 60, a now of 701 gives starting with 299 left, 1000
  // still starting with 0, 1001 counting with 59, and 1060 past.
  if (now <= start) return {Kind::starting, start - now};
  const int64_t end = mathlib::added(start, counting);
  if (now < end) return {Kind::counting, end - now};
  return {Kind::past, 0};
}

double scrollOffset(int chosen, int count, const ListScroll& scroll) {
  // The last four rows share one scroll position: of 10 rows, a chosen 6 to 9 all move by 6 row
  // heights, less the tail.
  const int rows = chosen >= count - 4 ? count - 4 : chosen;
  double offset = rows * scroll.rowHeight + scroll.heading;
  if (chosen >= count - 4) offset -= scroll.tail;
  if (chosen >= scroll.secondHeadingAfter) offset += scroll.secondHeading;
  return offset < 0 ? 0 : offset;
}

}  // namespace heroPK
