/*
 * Decides what the views show from plain values: a card's look, the header's placing, the list's
 * scroll position, the next morale purchase and a rank row's text and colour. The final gets
 * special care, since its outcome is held back until the computing time after the last fight has
 * passed. Placing texts come from placingByWins, so they need a schedule made by buildSchedule.
 */
#include "scene/active/refute/rules/viewRules.hpp"
#include "util/mathlib.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace refute {
namespace {

constexpr size_t scrolledFrom = 5;
constexpr double decidedExtra = 20;

bool isLastRound(int roundID, const std::vector<RoundRow>& schedule) {
  return !schedule.empty() && roundID == schedule.back().roundID;
}

}  // namespace

CardLook cardLook(int result, int roundID, const std::vector<RoundRow>& schedule, const CardClock& clock) {
  const bool currentIsLast = isLastRound(clock.current.warID, schedule);
  const int64_t lastFightEnd = schedule.empty() ? 0 : schedule.back().fightEnd;
  if (result == 0) {
    if (currentIsLast && clock.now > lastFightEnd) return CardLook::counting;
    // An undecided card follows the current round's stage, not that of its own roundID.
    return clock.current.state == RoundStage::preparing ? CardLook::preparing : CardLook::fighting;
  }
  // A known result of the final still reads as counting: with the last fight ending at 1000 and a
  // computeTime of 60, up to and including 1060.
  if (isLastRound(roundID, schedule) && clock.now <= lastFightEnd + clock.computeTime)
    return CardLook::counting;
  return result == 1 ? CardLook::won : CardLook::lost;
}

std::string shownPlacing(int64_t won, const std::vector<RoundRow>& schedule, const CardClock& clock) {
  const int64_t lastFightEnd = schedule.empty() ? 0 : schedule.back().fightEnd;
  const bool isSettled = clock.now >= mathlib::added(lastFightEnd, clock.computeTime);
  const std::string placing = placingByWins(won, schedule);
  return !isSettled && placing == "冠军" ? "亚军" : placing;
}

double cardListOffset(const std::vector<double>& heights, bool isLastDecided, double window) {
  if (heights.size() < scrolledFrom) return 0;
  const double total = std::accumulate(heights.begin(), heights.end(), 0.0);
  // The offset is negative once the cards outgrow the window: five of 200 in a window of 600 give
  // -400, or -420 when the last is decided.
  return window - total - (isLastDecided ? decidedExtra : 0);
}

}  // namespace refute

namespace refute {

MoraleOffer moraleOffer(double percent, double step, const std::map<int, int64_t>& ladder, int64_t wealth) {
  MoraleOffer offer;
  // The ladder is keyed by int: the purchases after a damaged percent stay below its top.
  using Ladder = std::numeric_limits<int>;
  // Rounding absorbs floating-point error: 0.3 / 0.1 falls just below 3 but must count as 3
  // purchases, making key 4 the next price. A step of 0 or less counts as none bought.
  offer.purchases = step > 0 ? std::clamp<int64_t>(mathlib::wholeOf(std::round(percent / step)),
                                                   Ladder::min(), Ladder::max() - 1)
                             : 0;
  const auto next = ladder.find(static_cast<int>(offer.purchases + 1));
  if (next == ladder.end()) return offer;
  offer.price = next->second;
  offer.isAffordable = next->second <= wealth;
  return offer;
}

}  // namespace refute

namespace refute {

ListPlacing listPlacing(int64_t won, const std::vector<RoundRow>& schedule) {
  const auto rounds = std::ssize(schedule);
  // Checked before the runner-up, which 0 wins would match in a schedule of one round. Unlike
  // shownPlacing, no clock holds the champion back here.
  if (won <= 0) return {"无", "9c9c9a"};
  if (won == rounds) return {"冠军", "df320a"};
  if (won == rounds - 1) return {"亚军", "ffa000"};
  return {placingByWins(won, schedule), "9c9c9a"};
}

}  // namespace refute
