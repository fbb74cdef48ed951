#pragma once

#include <map>

#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "gamelib/player/redPoint.hpp"
#include "model/award.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

namespace rankRace {

struct RaceTier {
  int min = 0, max = 0;  // both included
  Awards rewardFormat;
  Awards leaderAwards, memberAwards;  // in its place in a rush

  static RaceTier from(const Value& row);
};

// A player, or an alliance in a rush.
struct Contender {
  std::string name;
  int64_t score = 0;
  int64_t id = 0;

  static Contender from(const Value& row);
};

struct RaceData {
  struct Standing {
    Rank rank;
    int state = 0;
  };
  struct OwnRow {
    Rank rank;
    int64_t score = 0;
    std::string allianceName;
  };
  // The place in the power ranking that a player needed before the race.
  struct EntryCondition {
    int bound = 0;  // 0: none
    std::optional<int> mayJoin;
  };

  std::map<int, Standing> atListinfo;  // by kind
  std::vector<Contender> tPlayerData;
  OwnRow tMyData;
  EntryCondition rankLimit;
};

// What the players' race and the alliances' rush have in common.
// From the end of play to `settledAt()`, even where the settlement outlasts the end of claiming, at which the
// clock ends the run.
bool isSettlingAt(const ActivityTime& time, int64_t now, LastSecond end = LastSecond::excluded);

class RaceModel : public ViewModel, public entryBar::OpenRuns, public phaseStrip::AwardState {
 public:
  using Paid = Fn<void(const Awards& reward, const Rank& myRank)>;

  std::vector<ActivityTime> getOpenActive() const override;
  bool getIsOpen(int = 0) const override { return !getOpenActive().empty(); }
  static ActivityTime getRankActiveConfig(int kind);
  static std::vector<RaceTier> getRankActiveAwardConfig(int kind);
  // The position, from 1, of the first tier that holds the rank; 0 when none does.
  static int getAwardGrade(const Rank& rank, int kind);
  static int lastAwardedRank(int kind);

  // A race that the server has not named is unclaimed and has no rank.
  RaceData::Standing standing(int kind) const;
  int rankState(int kind, int = 0, const Rank& = {}) const override;
  int checkInRankByRankType(int kind, int = 0, const Rank& = {}) const override;

  static RedPoint redPoint(int kind);
  bool showsRedDot(const ActivityTime& time, int64_t now) const;

  void mapEntered(const Value& reply) override;
  // Also what a page asks again once the settlement is over.
  void reqEnter(const SceneParams& params, Reply done) override;
  // What must be known before a race's page opens.
  virtual void reqPage(int kind, Callback done) = 0;
  virtual void reqPlayerData(int kind, Callback done) = 0;
  virtual void reqClaim(int kind, Paid done) = 0;

  RaceData data;

 protected:
  virtual bool admits(int kind) const = 0;
  virtual bool isClaimed(int state) const = 0;
  // Whether an award within reach is worth a dot by now.
  virtual bool isAwardDue(const ActivityTime& time, int64_t now) const = 0;

  // `more` follows the player and the kind.
  void requestFor(int kind, const std::string& code, Reply onReply, const Value& more = {});
  void claim(int kind, const std::string& code, int claimedState, Paid done);
  void mapEntryCondition(const Value& reply);
  void mapRankList(int kind, const Value& reply);
};

class AtlistRankViewModel : public RaceModel {
 public:
  void reqEnterList(int kind, Callback done);
  void reqPlayerData(int kind, Callback done) override;
  void reqGetAtListAward(int kind, Paid done) { claim(kind, "090702", 1, done); }

 private:
  void reqPage(int kind, Callback done) override { reqEnterList(kind, done); }
  void reqClaim(int kind, Paid done) override { reqGetAtListAward(kind, done); }
  bool admits(int kind) const override;
  bool isClaimed(int state) const override { return state != 0; }
  // Once the settlement's last second is past.
  bool isAwardDue(const ActivityTime& time, int64_t now) const override { return now > time.settledAt(); }
};

}  // namespace rankRace
