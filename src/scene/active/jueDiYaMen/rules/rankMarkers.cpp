/*
 * Turns a ranking that arrives in parts into one display list by wrapping each row in an entry and
 * then inserting marker entries. The insertions depend on their order, since each one shifts the
 * entries behind it. markedState is separate and colours a single row from the same parts.
 */
#include "scene/active/jueDiYaMen/rules/rankMarkers.hpp"

#include <algorithm>

namespace jueDiYaMen {
namespace {

RankEntry marker(Marker kind, const char* label) { return {.marker = kind, .label = label}; }

// An index past the end is held to the size, so the marker is appended.
void insertAt(std::vector<RankEntry>& list, size_t index, RankEntry entry) {
  list.insert(list.begin() + ptrdiff_t(std::min(index, list.size())), std::move(entry));
}

void markLine(std::vector<RankEntry>& list, OutRule outType, int64_t line) {
  for (size_t i = 0; i < list.size(); ++i) {
    // Markers must be skipped: their default row has rank 0 and would match a line of 0.
    if (list[i].marker != Marker::none || list[i].row.rank != line) continue;
    if (outType == OutRule::belowLine) {
      // The increment puts the marker behind the row and leaves `i` on it, so the loop goes on
      // with the next row.
      insertAt(list, ++i, marker(Marker::eliminationLine, "淘汰线"));
    } else if (outType == OutRule::fromLine) {
      // The marker pushes the matching row one place down; without the return the loop would meet
      // that row again and insert without end.
      insertAt(list, i, marker(Marker::eliminationLine, "淘汰线（包括该名次）"));
      return;
    } else {
      return;
    }
  }
}

}  // namespace

std::vector<RankEntry> markedRanking(const std::vector<PersonRow>& rows, const RankParts& parts) {
  std::vector<RankEntry> list;
  for (const PersonRow& row : rows) list.push_back({.row = row});
  if (parts.window > 0) insertAt(list, parts.head, marker(Marker::upperEllipsis, "前省略号"));
  // Counted from the end, so the marker inserted above does not matter: with head 3, window 2 and
  // tail 2, the first goes to index 3, the list grows to 8 and this one goes to index 6.
  if (parts.tail > 0 && list.size() >= parts.tail)
    insertAt(list, list.size() - parts.tail, marker(Marker::lowerEllipsis, "后省略号"));
  markLine(list, parts.outType, parts.line);
  if (parts.isDecided) insertAt(list, parts.head, marker(Marker::finalLine, "结束分割线"));
  return list;
}

RowState markedState(const PersonRow& row, const RankParts& parts) {
  RowState state = row.state == RowState::none ? RowState::safe : row.state;
  if (parts.isDecided) return state == RowState::out ? RowState::out : RowState::safe;
  const bool isBelowLine = parts.window == 0 && parts.outType == OutRule::fromLine &&
                           parts.line <= row.rank && row.rank <= int64_t(parts.head);
  if (isBelowLine && state == RowState::safe) state = RowState::atRisk;
  return state;
}

}  // namespace jueDiYaMen
