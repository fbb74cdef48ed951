/*
 * Finds, marks and labels dug blocks by scanning the grid's rows, and picks the pause between
 * polls from the enemy's HP.
 */
#include "scene/active/areaImperial/rows.hpp"

#include "gamelib/texts/areaNames.hpp"

namespace areaImperial {

std::string openerLabel(const GridRow& block) {
  if (block.takerName.empty() || block.takerArea == 0) return block.takerName;
  return block.takerName + "（" + gFunc::getPlatString(block.takerArea) + "）";
}

// Returns a copy of the first match, so changes to it don't reach the grid; `markTaken` is the way
// to do that.
std::optional<GridRow> isExistOpen(const std::vector<GridRow>& grid, int x, int y) {
  for (const GridRow& row : grid) {
    if (row.x == x && row.y == y) return row;
  }
  return std::nullopt;
}

// The row's `takerArea` is left as it was.
void markTaken(std::vector<GridRow>& grid, int x, int y, int content, int64_t takerID,
               const std::string& takerName) {
  for (GridRow& row : grid) {
    if (row.x != x || row.y != y) continue;
    row.content = content;
    row.takerID = takerID;
    row.takerName = takerName;
  }
}

// Later rows win at a shared bound: with 0 to 50 at 3 s followed by 50 to 100 at 10 s, exactly 50
// percent gives 10.
double pollPace(const std::vector<boss::RefreshRow>& rows, double hpPercent) {
  double seconds = 5;
  for (const boss::RefreshRow& row : rows) {
    if (row.lower <= hpPercent && hpPercent <= row.upper) seconds = row.seconds;
  }
  return seconds;
}

}  // namespace areaImperial
