#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/heroPK/rules/config.hpp"

namespace heroPK {

// 0 preparation day, 1 qualifier, 2 rest day, 3 final, 4 settlement, 5 over. The first four are the race
// table's own; once the races are done the activity clock decides: the settlement lasts until its result
// time, and claiming and what follows it are over.
enum class Phase : int { preparation = 0, qualifier = 1, rest = 2, final = 3, settlement = 4, over = 5 };

// Race state: waiting for the current race, or counting its result.
enum class RaceState : int { none = 0, waiting = 1, counting = 2 };

struct RaceInfo {
  Phase raceState = Phase::preparation;
  std::string mainTopText;
  int64_t nowPromotionRank = 10000;
  int nowRound = 0;  // the current race's round id; past the last race, one more than it
  RaceState state = RaceState::none;
  int64_t downTime = 0;
  int64_t lastQualifierTime = 0;  // Q, kept in the stored record

  int phase() const { return static_cast<int>(raceState); }
};

// The main screen tells of the end from `iEnd` on, where the clock's run is over, also while a settlement
// that outlasts it still runs.
bool hasEnded(const ActivityTime& time, int64_t now);

// `getTimeStatusType`: the phase at `now`.
RaceInfo raceInfoAt(const Config& config, const ActivityTime& time, const std::set<int>& calcus, int64_t now);

struct Fall {
  bool isDie = false;
  std::string strRace;
  int round = 0;  // the round of the fall
};

// Whether a player of this rank is out. An entrant viewer sees a fall only once it is computed or settled.
struct FallQuery {
  int rank = 0;
  bool isViewerPlayer = false;
  bool isQualifierSettled = false;
};
Fall getIsDie(const Config& config, const RaceInfo& info, const std::set<int>& calcus,
              const FallQuery& query);

// The first won round whose points are unclaimed, 0 when none. Round ids of decided rows go into `decided`.
int firstUnclaimedWin(const std::vector<MatchRow>& rows, const PlayerKey& side, const std::set<int>& claimed,
                      std::set<int>* decided);

// Pads the rows to the race table, orders them by round and puts the rest day after the last qualifier.
std::vector<MatchRow> orderMatches(std::vector<MatchRow> rows, const Config& config);

// Newest first, at most ten, one entry a player.
void pushSearch(std::vector<SavedSearch>& searches, const SavedSearch& entry);

// The outcome a replay announces: 1 won, 2 lost, 3 a bye, 4 lost with nobody sent, 5 won on the qualifier
// rank with nobody sent. Only a match where neither side sent anybody changes the opener's code.
int replayOutcome(int code, bool isOneEmpty, bool isTwoEmpty, RaceType raceType);

struct DispatchCount {
  int64_t used = 0, limit = 0;
};

// The dispatch counts and line-ups: the live ones that the panel edits and the committed ones.
class DispatchBook {
 public:
  struct Left {
    int64_t remaining = 0;
    bool isExhausted = false;
  };
  enum class Op { dispatch = 1, withdraw = 2, restore = 3 };

  void reset(const std::map<int, DispatchCount>& counts);
  void setLineUp(int roundID, std::vector<int> servantIDs);
  Left getHaveSend(int servantID, const Base& base) const;
  void setHaveSend(int servantID, Op op, const Base& base);
  void commit();
  void revert();

  const std::vector<int>& lineUp(int roundID) const;
  const std::map<int, DispatchCount>& counts() const { return live_; }

 private:
  std::map<int, DispatchCount> live_, committed_;
  std::map<int, std::vector<int>> lineUps_, committedLineUps_;
};

}  // namespace heroPK
