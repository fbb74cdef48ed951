/*
 * Holds the arithmetic of the boss events as functions that work on what they are passed: opening
 * hours, claims, rankings, servant order, poll delays, prices and HP texts. The one thing
 * remembered between calls is the last HP and delay in `PollPace`. Results of one function feed
 * another: `servantOrder` ranks by the state that `stateOf` finds, and the seconds from
 * `pollSeconds` suit the interval that `PollPace::next` takes. Tiers and price bands must arrive
 * in ascending order, because the code reads the last one as the upper end.
 */
#include "model/boss/rules.hpp"

#include <algorithm>
#include <cmath>

#include "util/counts.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace boss {

// The emptiness test has to precede `back()`, which is undefined on an empty vector.
bool isClaimable(bool isClaimed, const Rank& rank, const AwardTiers& tiers) {
  return !isClaimed && !tiers.empty() && rank.isNumber() && rank.place() <= tiers.back().max;
}

// The hours are counted back from the coming midnight: with `pStart` 10 the opening lies 14 hours,
// or 50400 seconds, before it. The end of the run is tested first and so outranks the hours.
WindowStatus windowStatus(int64_t now, int64_t midnight, int64_t overAfter, int pStart, int pEnd,
                          ShutEdges shut) {
  // Widened first: hours may lie anywhere in int.
  const int64_t opens = midnight - (24 - int64_t{pStart}) * 3600,
                closes = midnight - (24 - int64_t{pEnd}) * 3600;
  if (now > overAfter) return {Window::over, 0};
  if (now < opens || (shut.start && now == opens)) return {Window::beforeHours, opens - now};
  if (now > closes || (shut.end && now == closes)) return {Window::afterHours, 0};
  return {Window::open, midnight - now};
}

ServantDay ServantDay::from(const Value& row) {
  return {row[1].asInt(), tallyFrom(row[2]), row[3].integer() == 1};
}

void sortServers(std::vector<ServerScore>& rows) {
  // Rows of equal score compare as equal when either lacks a key. Keys 2, none and 1 then form no
  // strict weak ordering, which `std::sort` would require of this comparison.
  tablelib::bubbleSort(rows, [](const ServerScore& a, const ServerScore& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.orderKey && b.orderKey && *a.orderKey < *b.orderKey;
  });
}

// A later spent row for the same servant overrides an earlier one. With a limit of 2, one fight
// gives restorable and two give used up; a spent row with no fights leaves the state as it was.
ServantState stateOf(const std::vector<ServantDay>& days, int servantID) {
  ServantState state = ServantState::free;
  for (const ServantDay& day : days) {
    if (day.servantID != servantID || !day.spent) continue;
    if (day.fights >= day.limit)
      state = ServantState::usedUp;
    else if (day.fights >= 1)
      state = ServantState::restorable;
  }
  return state;
}

std::vector<ServantTurn> servantOrder(const std::vector<ServantPower>& servants,
                                      const std::vector<ServantDay>& days, bool ascending) {
  // The state is found once for each servant before sorting, so comparisons need not search the
  // days again. Their order relies on the numeric order of the `ServantState` values.
  struct Entry {
    ServantPower servant;
    ServantState state;
  };
  std::vector<Entry> entries;
  for (const ServantPower& servant : servants) entries.push_back({servant, stateOf(days, servant.servantID)});
  tablelib::bubbleSort(entries, [ascending](const Entry& a, const Entry& b) {
    if (a.state != b.state) return a.state < b.state;
    return ascending ? a.servant.power < b.servant.power : a.servant.power > b.servant.power;
  });
  std::vector<ServantTurn> order;
  for (const Entry& entry : entries) order.push_back({entry.servant.servantID, entry.state});
  return order;
}

RefreshRow RefreshRow::from(const Value& row) { return {row[1].number(), row[2].number(), row[3].number()}; }

double pollSeconds(const std::vector<RefreshRow>& rows, double hpPercent, double unmatched) {
  double seconds = unmatched;
  for (const RefreshRow& row : rows) {
    // The lower bound is excluded, so adjoining rows do not both match at their common border. An
    // HP of 0 percent does not match a row that starts at 0.
    if (row.lower < hpPercent && hpPercent <= row.upper) seconds = row.seconds;
  }
  return seconds;
}

// A changed HP restarts the pace at the configured interval: 5 seconds, then 6, 7 and so on while
// the HP stays the same. An interval of 10 seconds or more is not lengthened. Since the remembered
// HP starts at 0, a first call with 0 gives one second whatever the interval.
Millis PollPace::next(int64_t shownHP, double intervalSeconds) {
  constexpr Millis step = 1000ms, longest = 10000ms;
  if (shownHP == lastHP_) {
    if (delay_ < longest) delay_ += step;
  } else {
    // A configured pace is held to a day, so that the timer's own sums cannot overflow either.
    constexpr int64_t day = 86'400'000;
    delay_ = Millis(std::clamp<int64_t>(mathlib::wholeOf(intervalSeconds * 1000), 0, day));
  }
  lastHP_ = shownHP;
  return delay_;
}

// The bounds are counts of exchanges.
PriceBand PriceBand::from(const Value& row) {
  return {countFrom(row[1]), countFrom(row[2]), row[3].number()};
}

// Take base 100 with bands 1 to 3 at 10 percent and 4 to 5 at 20 percent. After 4 exchanges n is
// 5: the first band gives 2 steps, the second 2, so 100 × 1.21 × 1.44 = 174.24, and the price is
// 174.
int64_t bandedPrice(int64_t base, int64_t exchanged, const std::vector<PriceBand>& bands) {
  const int64_t n = mathlib::added(exchanged, 1);
  if (bands.empty() || n < bands.front().first) return base;
  double price = double(base);
  for (size_t at = 0; at < bands.size(); ++at) {
    const PriceBand& band = bands[at];
    // Later bands start higher still, so none of them can apply.
    if (band.first > n) break;
    const int64_t steps = std::min(n, band.last) - band.first + (at == 0 ? 0 : 1);
    price *= std::pow(1 + band.percent / 100, double(steps));
  }
  if (n > bands.back().last) price *= std::pow(1 + bands.back().percent / 100, double(n - bands.back().last));
  return floorToInteger(price);
}

int64_t exchangePrice(int64_t base, int64_t exchanged) {
  return mathlib::wholeOf(std::ceil(double(base) * std::pow(1.05, double(exchanged))));
}

int64_t charmPrice(int64_t gold, int64_t boughtToday) {
  return mathlib::scaled(gold, mathlib::added(boughtToday, 1));
}

// A power of 999 with 25 percent from charms gives 1248.75, hence 1248.
int64_t chargedPower(double power, double charmPercent) {
  // Both the power and the charms bought come from answers.
  return mathlib::wholeOf(std::floor(power * ((charmPercent + 100) / 100)));
}

std::string hpPercentText(int64_t hpLeft, int64_t hpFull) {
  double percent = hpFull > 0 ? numlib::numPointTwo(double(hpLeft) / double(hpFull) * 100) : 0;
  // One HP left of a million would otherwise read as 0 %, as if the enemy were dead.
  if (hpLeft > 0 && percent <= 0.01) percent = 0.01;
  return numberText(percent) + "%";
}

std::string hpUnitsText(int64_t hpLeft) { return numlib::YW(double(hpLeft), 3); }

}  // namespace boss
