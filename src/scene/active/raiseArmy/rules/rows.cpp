/*
 * Spreads count rows over a fixed list where id n sits at index n - 1 and ids without a row stay
 * at 0.
 */
#include "scene/active/raiseArmy/rules/rows.hpp"

#include "scene/active/raiseArmy/rules/themes.hpp"

namespace raiseArmy {

std::vector<GeneralCount> sevenRows(const Value& rows) {
  std::vector<GeneralCount> seven;
  for (int id = 1; id <= generalCount; ++id) seven.push_back({id, 0});
  for (const Value& row : rows) {
    const GeneralCount count = GeneralCount::from(row);
    // The check guards the index: an id outside the range is ignored.
    if (count.id >= 1 && count.id <= generalCount) seven[count.id - 1].count = count.count;
  }
  return seven;
}

}  // namespace raiseArmy
