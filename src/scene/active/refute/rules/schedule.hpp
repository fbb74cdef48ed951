#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "util/value.hpp"

// The knockout's calendar: rounds, their states and the placing texts. Pure, so a table tests it.
namespace refute {

constexpr int debateSmallID = 416, debateBigID = 9;

struct RoundRow {
  int roundID = 0;
  int64_t prepareEnd = 0, fightEnd = 0;
  int64_t entering = 0, goingOn = 0;  // alliances entering the round and going on from it

  static RoundRow from(const Value& row);
};

// Sorted by end of preparation, then by id, with the alliances of each round filled in.
std::vector<RoundRow> buildSchedule(std::vector<RoundRow> rows, int64_t alliances);

enum class RoundStage : int { none = 0, preparing = 1, fighting = 2, fought = 3, over = 4, notBegun = 5 };

struct RoundState {
  int warID = 0;
  RoundStage state = RoundStage::none;
  int64_t dTime = 0;   // what the shown count-down runs to
  int64_t dTime2 = 0;  // a round not begun: its end of preparation
};

// The round that is current now.
RoundState currentRound(const std::vector<RoundRow>& schedule, int64_t now);
// One round, against the current one; the current round when `roundID` is absent.
RoundState roundState(const std::vector<RoundRow>& schedule, const RoundState& current,
                      std::optional<int> roundID, int64_t now);

// Within the daily hours of debate, their closing second included, unlike the shared hours.
bool isWithinDebateHours(const ActivityTime& time, int64_t now);
// The settlement is over from its last second on: the placing's red dot may be asked for.
bool isSettlementOver(const ActivityTime& time, int64_t now);
// Only after that second: the rank view asks for the placing once again.
bool isPastSettlement(const ActivityTime& time, int64_t now);

// What a placing number counts, as the server numbers the kinds.
enum class PlacingBy : int { position = 1, wins = 2, band = 3 };

// A placing text by rounds won or by position.
std::string placingByWins(int64_t won, const std::vector<RoundRow>& schedule);
std::string placingByPosition(int64_t position, const std::vector<RoundRow>& schedule);
// The size of a placing band: 1 the champion, 2 the runner-up, then the entrants of each round.
int64_t bandSize(int64_t band, const std::vector<RoundRow>& schedule);
// The band of an alliance that won so many rounds.
int64_t bandOf(int64_t won, const std::vector<RoundRow>& schedule);

}  // namespace refute
