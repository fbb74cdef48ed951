#pragma once

#include <algorithm>
#include <optional>

#include "model/award.hpp"
#include "model/boss/rules.hpp"
#include "util/mathlib.hpp"
#include "util/value.hpp"

// The rows of the dig's answers, read once.
namespace areaImperial {

// One dug block: [x, y, content, takerID, takerName, _, _, takerArea].
struct GridRow {
  int x = 0, y = 0;
  int content = 0;  // 0: empty
  int64_t takerID = 0;
  std::string takerName;
  int64_t takerArea = 0;

  static GridRow from(const Value& row) {
    return {std::clamp(row[1].asInt(), 0, 5),
            std::max(row[2].asInt(), 0),
            std::max(row[3].asInt(), 0),
            row[4].integer(),
            row[5].text(),
            row[8].integer()};
  }
  bool isTaken() const { return takerID > 0; }
};

// Who took the chest, as its block names them: the area in full-width brackets when the block gives one.
std::string openerLabel(const GridRow& block);

// What the field shows of a place: none while it is undug.
std::optional<GridRow> isExistOpen(const std::vector<GridRow>& grid, int x, int y);
// Every row at that place takes the content and taker; a place without a row stays undug.
void markTaken(std::vector<GridRow>& grid, int x, int y, int content, int64_t takerID,
               const std::string& takerName);

// The dig status of the entry answer.
struct DigStatus {
  // More than any field holds, and low enough that the field's rows can still be counted past the last.
  static constexpr int mostLayers = 1'000'000'000;

  int64_t digsLeft = 0, nextExploreTime = 0, charms = 0;
  int layers = 0;
  int64_t bought = 0, base = 0;

  static DigStatus from(const Value& info) {
    return {info[2].integer(), info[3].integer(),
            info[4].integer(), std::clamp(info[6].asInt(), 0, mostLayers),
            info[7].integer(), info[8].integer()};
  }
};

// A bought dig: the k-th of the day costs k times the base; never less than nothing.
inline int64_t digPrice(int64_t boughtToday, int64_t base) {
  return std::max<int64_t>(mathlib::scaled(mathlib::added(boughtToday, 1), base), 0);
}

// The poll's pace: the last row whose span holds the percent, both ends included; 5 s without one.
double pollPace(const std::vector<boss::RefreshRow>& rows, double hpPercent);

// The events rank servers alike.
using boss::ServerScore;
using boss::sortServers;

}  // namespace areaImperial
