#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scene/active/refute/rules/schedule.hpp"

// What the knockout's views show: the battle information's cards, the morale's prices, the rank list's
// placings. Pure, so a table tests it.
namespace refute {

enum class CardLook {
  counting,   // "正在统计中", no control
  preparing,  // count-down and the ready button
  fighting,   // count-down and the fight button
  won,
  lost,
};

struct CardClock {
  RoundState current;
  int64_t now = 0;
  int64_t computeTime = 0;
};

CardLook cardLook(int result, int roundID, const std::vector<RoundRow>& schedule, const CardClock& clock);

// The header's placing: the champion reads as runner-up until the last round has been settled.
std::string shownPlacing(int64_t won, const std::vector<RoundRow>& schedule, const CardClock& clock);

// The list's offset: five cards or more open at the end, fewer at the top.
double cardListOffset(const std::vector<double>& heights, bool isLastDecided, double window);

}  // namespace refute

namespace refute {

// A morale kind's next purchase: counted from its percent, priced by the one ladder of all kinds.
struct MoraleOffer {
  int64_t purchases = 0;
  std::optional<int64_t> price;  // none: the top level
  bool isAffordable = false;
};

MoraleOffer moraleOffer(double percent, double step, const std::map<int, int64_t>& ladder, int64_t wealth);

}  // namespace refute

namespace refute {

// A row of the alliance rank list: its placing and the colour of the whole row.
struct ListPlacing {
  std::string text;
  const char* colour;
};

ListPlacing listPlacing(int64_t won, const std::vector<RoundRow>& schedule);

}  // namespace refute
