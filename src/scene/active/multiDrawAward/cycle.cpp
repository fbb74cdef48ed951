/*
 * Reads a draw's configuration and the server's cycle data, and compares two flag lists to find
 * the prize that was just taken. Positions and draw numbers count from 1, vector indexes from 0.
 */
#include "scene/active/multiDrawAward/cycle.hpp"

#include <algorithm>

#include "util/counts.hpp"

namespace multiDraw {

DrawConfig DrawConfig::from(const Value& row) {
  DrawConfig config{row["activeID"].asInt(), row["activityUrl"].text(), row["activityVer"].integer()};
  for (const Value& entry : row["costDetail"])
    config.costDetail.push_back(Award::prop(entry[1].asInt(), entry[2].integer()));
  config.isShowTxt = row["isShowTxt"].integer() == 1;
  config.showTxt = row["showTxt"].text();
  return config;
}

std::optional<Award> DrawConfig::costOf(int64_t number) const {
  // Without this return the clamp would get an upper bound below its lower one. With three
  // entries, draw 5 costs the third and draw 0 the first.
  if (costDetail.empty()) return std::nullopt;
  const auto index = std::clamp<int64_t>(number, 1, static_cast<int64_t>(costDetail.size()));
  return costDetail[static_cast<size_t>(index - 1)];
}

// Compares amounts only, not prop ids. An empty list counts as unchanged, and `front()` is then
// not reached.
bool DrawConfig::isUnchanged() const {
  return std::ranges::all_of(costDetail,
                             [&](const Award& cost) { return cost.amount == costDetail.front().amount; });
}

Cycle Cycle::from(const Value& info) {
  Cycle cycle{countFrom(info[1]), std::max(info[2].asInt(), 0)};
  for (const Value& flag : info[3]) cycle.flags.push_back(flag.asInt());
  return cycle;
}

// Flags missing from `before` count as 0, so an empty `before` and {0, 0, 1} give 3.
std::optional<int> awardLocation(const std::vector<int>& before, const std::vector<int>& after) {
  for (size_t at = 0; at < after.size(); ++at) {
    const int old = at < before.size() ? before[at] : 0;
    if (after[at] != old) return static_cast<int>(at) + 1;
  }
  return std::nullopt;
}

// The result counts from 0. From {0, 1, 0, 0} to {0, 1, 0, 1} the location is 4 and two zeros
// precede it: index 2 among the formerly free positions 1, 3 and 4.
std::optional<int> lightLocation(const std::vector<int>& before, const std::vector<int>& after) {
  const auto location = awardLocation(before, after);
  if (!location) return std::nullopt;
  return static_cast<int>(std::count(after.begin(), after.begin() + *location, 0));
}

}  // namespace multiDraw
