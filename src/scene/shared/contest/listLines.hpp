#pragma once

#include "cUI/prefab.hpp"

// What the contest's lists have in common. A line's layout has the texts "_cell1", "_cell2" ... and may have
// a rank badge, "_badge".
namespace multiUI {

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

PrefabModule listFabs();

void writeLine(Prefab node, const Line& line);
void fillList(cui::RowList list, std::vector<Line> lines, const LineStyle& style);
// The pinned copy of the own line hides while the line itself, at `place`, is in view. 0 is no place.
void pinOwnLine(Node pinned, cui::RowList list, int place, double lineHeight);

// For the line that comes after `lines`: the first three stand out.
std::optional<Color> podiumColor(const std::vector<Line>& lines);

// A score in full for as long as a column can hold it.
std::string fullScore(int64_t score);

}  // namespace multiUI
