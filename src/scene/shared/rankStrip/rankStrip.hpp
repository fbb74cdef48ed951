#pragma once

#include "cUI/prefab.hpp"

// A list of rank lines, with a copy of the own line pinned outside it while the line itself is out of sight.
// A line's layout has the texts "_cell1", "_cell2" ... and may have a rank badge, "_badge".
namespace rankStrip {

struct Line {
  std::vector<std::string> cells;
  std::optional<Color> color;
  Callback onTap;
  Fn<void(Prefab)> decorate;
};

struct LineStyle {
  const char* builder;
  double height = 0;
  int delayRow = 0;  // lines built in a step; 0 builds all at once
  double pressScale = 1;
  const char* layout = nullptr;  // of the builder, when that is not the contest's
};

struct Pin {
  double rowHeight = 0;
  double gap = 0;     // between lines
  double window = 0;  // the height in sight; 0 is the list's
};

void writeLine(Prefab node, const Line& line);
void fillList(cui::RowList list, std::vector<Line> lines, const LineStyle& style);

// Whether the line at `place` (from 1) lies outside the window, with the list scrolled to `offset`.
bool isOutOfSight(int place, double offset, const Pin& pin);
// The pinned copy of the own line hides while the line itself, at `place`, is in view. 0 is no place.
void pinOwnLine(Node pinned, ScrollView view, int place, Pin pin);

}  // namespace rankStrip
