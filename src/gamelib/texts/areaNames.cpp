/*
 * Turns a server's number into the name that players see. `getPlat` takes off the base of the
 * line, or the current base when no line is given, and splits the rest into a group and a number
 * within it; the text functions build on that.
 */
#include "gamelib/texts/areaNames.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "util/text.hpp"

namespace gFunc {
namespace {

// Group n holds the areas above the nth bound, up to the next.
constexpr int64_t groupBounds[] = {5000, 7500, 8750, 9375, 9687, 9843, 10000};

std::string shortLabel(const Plat& plat) {
  return plat.group > 0 ? concat(plat.group, "服", plat.area) : concat(plat.area);
}

}  // namespace

Plat getPlat(int64_t area, int64_t line) {
  const int64_t base = line > 0 ? getLineString(line).base : runtimeData::getAreaTypeBaseCount().value_or(0);
  // With a base of 1000, area 6012 becomes 5012, which is group 1, area 12. An area equal to the
  // base is left whole.
  if (base > 0 && area > base) area -= base;
  for (int group = 1; group < std::ssize(groupBounds); ++group) {
    if (area > groupBounds[group - 1] && area <= groupBounds[group])
      return {group, area - groupBounds[group - 1]};
  }
  // Up to 5000 and above 10000 there is no group, and the number stands alone.
  return {0, area};
}

PlatLine getLineString(int64_t line) {
  for (const Value& row : serverData::table("linePlatConfig")) {
    if (row[1] == line) return {row[2].text(), row[3].integer()};
  }
  // An unknown line has no name and a base of 0, so its areas keep their full number.
  return {};
}

std::string getPlatString(int64_t area, int64_t line) {
  const std::string name = line > 0 ? getLineString(line).name : "";
  return concat(name, name.empty() ? "" : "-", getPlatStringWithoutLine(area, line));
}

std::string getPlatStringWithoutLine(int64_t area, int64_t line) {
  return shortLabel(getPlat(area, line)) + "区";
}

std::string getPlatQu(int64_t area) { return shortLabel(getPlat(area)); }

}  // namespace gFunc
