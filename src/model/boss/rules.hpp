#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/awardTier.hpp"
#include "model/rank.hpp"
#include "util/millis.hpp"
#include "util/value.hpp"

// What the cross-server boss events (the demon empress, the mausoleum dig, the horse race, the zombie siege)
// reckon alike. Nothing here draws.
namespace boss {

// The day's fight hours. The numbers are those that the servers and old screens use.
enum class Window { beforeHours = 0, open = 1, over = 2, afterHours = 3 };

struct WindowStatus {
  Window status = Window::over;
  int64_t seconds = 0;  // to the opening before the hours; to midnight within them; else 0
};

// Which second of the hours' ends is still outside them.
struct ShutEdges {
  bool start = false, end = false;
};

// Whether a rank award may be claimed: not claimed yet, and a numeric rank within the last tier.
bool isClaimable(bool isClaimed, const Rank& rank, const AwardTiers& tiers);

// `overAfter` is the last second of the run: `aEnd` + `computeTime` for the boss and the dig, `aEnd` for the
// race. Both ends of the hours are inside them, unless shut; `midnight` is the coming one.
WindowStatus windowStatus(int64_t now, int64_t midnight, int64_t overAfter, int pStart, int pEnd,
                          ShutEdges shut = {});

// A server's score in the ranking: [area, score, order key].
struct ServerScore {
  int64_t area = 0, score = 0;
  std::optional<int64_t> orderKey;

  static ServerScore from(const Value& row) {
    return {row[1].integer(), row[2].integer(), row[3].optionalInteger()};
  }
};
// The higher score first; of equal scores that both carry a key, the smaller key; else as sent.
void sortServers(std::vector<ServerScore>& rows);

// A servant's standing for today's fights.
enum class ServantState { free = 0, restorable = 1, usedUp = 2 };

// One row of today's fights: the servant, the fights he took, and whether he may not fight now. At `limit`
// fights he is used up; before it a restore token frees him.
struct ServantDay {
  int servantID = 0;
  int fights = 0;
  bool spent = false;
  int limit = 2;

  static ServantDay from(const Value& row);
};

ServantState stateOf(const std::vector<ServantDay>& days, int servantID);

struct ServantPower {
  int servantID = 0;
  double power = 0;  // without the charms
};

struct ServantTurn {
  int servantID = 0;
  ServantState state = ServantState::free;

  bool operator==(const ServantTurn&) const = default;
};

// Free, then restorable, then used up; each group by power, strongest first unless `ascending`.
std::vector<ServantTurn> servantOrder(const std::vector<ServantPower>& servants,
                                      const std::vector<ServantDay>& days, bool ascending);

// A poll interval for a span of the enemy's HP: (lower, upper] in percent of the full HP.
struct RefreshRow {
  double lower = 0, upper = 0;
  double seconds = 0;

  static RefreshRow from(const Value& row);
};

// The last matching row wins; 5 seconds without one.
double pollSeconds(const std::vector<RefreshRow>& rows, double hpPercent, double unmatched = 5);

// The pace of a fight panel's poll: a second longer for each answer that brought the same HP, up to 10 s.
class PollPace {
 public:
  // The delay before the next poll, given the HP now shown and the interval for its percentage.
  Millis next(int64_t shownHP, double intervalSeconds);

 private:
  int64_t lastHP_ = 0;
  Millis delay_ = 0ms;
};

// A stretch of exchanges, by number from 1 (both ends included), each dearer than the last by `percent`.
struct PriceBand {
  int64_t first = 0, last = 0;
  double percent = 0;

  static PriceBand from(const Value& row);
};

// The price of the next exchange over the bands, rounded down. The first band's first exchange costs the
// base; every later exchange inside a band adds a step, as does the first of each later band; beyond the last
// band the last step goes on.
int64_t bandedPrice(int64_t base, int64_t exchanged, const std::vector<PriceBand>& bands);

// ceil(base × 1.05^k) for the k-th exchange after the first.
int64_t exchangePrice(int64_t base, int64_t exchanged);
// A charm costs more with each one bought today.
int64_t charmPrice(int64_t gold, int64_t boughtToday);
// The servant's power with the charms: rounded down.
int64_t chargedPower(double power, double charmPercent);

// The HP as a percentage with two decimals; a live enemy never shows less than 0.01 %.
std::string hpPercentText(int64_t hpLeft, int64_t hpFull);
// The HP left in units, three decimals.
std::string hpUnitsText(int64_t hpLeft);

}  // namespace boss
