/*
 * Lays awards out as grids of tappable icons. `Slots` holds a grid's geometry and can fill a slot
 * from its number alone; the create functions turn their options into a `Slots` and a slot count,
 * then fill the grid at once or slot by slot over time. A single row may afterwards be centred,
 * which replaces the x positions that the slots gave.
 */
#include "gamelib/awards/awardGrid.hpp"

#include "cUI/timing.hpp"

namespace gUI {
namespace {

constexpr double tableTop = 180, tableScale = 0.87;

// `columns` must be at least 1, since `fill` divides by it; the functions that make a `Slots` see
// to that.
struct Slots {
  int columns;
  Point first, step;
  double scale;
  bool hasGlow;
  Millis glowTime = 600ms;

  // Counted from 0; past the end of the list the slot is empty.
  void fill(Node grid, const Awards& awards, int slot) const {
    const Award award = slot < std::ssize(awards) ? awards[slot] : Award{};
    const AwardIcon icon = grid.add(createIconWithNum(award)).setScale(scale);
    // With the table's defaults, slot 7 falls in column 2 of row 1, at x 125 + 2 * 125 = 375 and y
    // 180 + 112 = 292.
    icon.at(first.x + slot % columns * step.x, first.y + slot / columns * step.y);
    // Empty frames get no glow.
    if (hasGlow && award.kind != Award::Kind::none) icon.addGlow(glowTime);
  }

  AwardGrid build(const Awards& awards, int count) const {
    const auto grid = newGroup().as<AwardGrid>();
    for (int slot = 0; slot < count; ++slot) fill(grid, awards, slot);
    return grid;
  }
};

Slots tableSlots(const AwardTableOptions& options) {
  return {std::max(options.columns, 1),
          {options.spacing, tableTop},
          {options.spacing, options.rowStep},
          tableScale,
          true};
}

int slotCount(const Awards& awards, const AwardTableOptions& options) {
  // Given rows may hold more or fewer slots than there are awards. Seven awards in two rows of
  // five give 10 slots, or 7 with `stopAtEnd`; in one row the last two are not shown.
  const int count = options.rows.value_or(awardRowCount(awards, options.columns)) * options.columns;
  return options.stopAtEnd ? std::min<int>(count, awards.size()) : count;
}

// Each icon keeps its origin, about which a tap shrinks it.
void centreRow(AwardGrid row, double gap) {
  const std::vector<AwardIcon> icons = row.icons();
  // Measured on the picture alone, so that a long amount does not shift the row.
  const auto widthOf = [](AwardIcon icon) { return icon.icon().width() * icon.xScale(); };
  // Starts half a gap in, because the loop counts one gap for each icon, one more than lies
  // between them. Three icons of 100 with gap 10 give 5 - 3 * 55 = -160, hence centres at -110, 0
  // and 110.
  double left = gap / 2;
  for (const AwardIcon icon : icons) left -= (widthOf(icon) + gap) / 2;
  for (const AwardIcon icon : icons) {
    icon.setX(left + widthOf(icon) / 2);
    left += widthOf(icon) + gap;
  }
}

}  // namespace

// Expects icons as the only children, as `fill` adds them. A delayed table yields those filled so
// far.
std::vector<AwardIcon> AwardGrid::icons() const {
  std::vector<AwardIcon> all;
  for (const Node child : children()) all.push_back(child.as<AwardIcon>());
  return all;
}

// Reaches just the icons present now; slots that a delayed table fills later still glow.
AwardGrid AwardGrid::closeLight() const {
  for (const AwardIcon icon : icons()) icon.glow().hide();
  return *this;
}

int awardRowCount(const Awards& awards, int columns) {
  // Rounds up: 11 awards in 5 columns give 15 / 5 = 3 rows.
  return columns > 0 ? (static_cast<int>(awards.size()) + columns - 1) / columns : 0;
}

AwardGrid createAwardIconTable(const Awards& awards, const AwardTableOptions& options) {
  return tableSlots(options).build(awards, slotCount(awards, options));
}

AwardGrid createAwardIconTableDelay(const Awards& awards, const AwardTableOptions& options) {
  const auto grid = newGroup().as<AwardGrid>();
  gFunc::delayToFunc({.group = grid,
                      .delayFunc = [=](int slot) { tableSlots(options).fill(grid, awards, slot - 1); },
                      .totalTimes = slotCount(awards, options),
                      .time = 10ms});
  return grid;
}

AwardGrid createAwardRows(const Awards& awards, const AwardRowsOptions& options) {
  const int columns = std::max(options.columns, 1);
  const int count = options.fillsLastRow ? awardRowCount(awards, columns) * columns : std::ssize(awards);
  const Slots slots{columns,
                    {-(columns - 1) * options.step / 2, 0},
                    {options.step, options.rowStep.value_or(options.step)},
                    options.scale,
                    options.hasGlow,
                    options.glowTime};
  const AwardGrid grid = slots.build(awards, count);
  // Frames that fill the row would already span all columns, so such a row keeps its places.
  if (options.gap && !options.fillsLastRow && count <= columns) centreRow(grid, *options.gap);
  return grid;
}

AwardGrid createAwardIconList(const Awards& awards, int rowNum, double iRowX) {
  // -250 suits five columns of 125; further columns extend to the right.
  const Slots slots{std::max(rowNum, 1), {-250, tableTop}, {iRowX, iRowX}, tableScale, false};
  const AwardGrid grid = slots.build(awards, std::ssize(awards));
  if (std::ssize(awards) <= rowNum) centreRow(grid, 10);
  return grid;
}

}  // namespace gUI
