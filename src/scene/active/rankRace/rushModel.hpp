#pragma once

#include "scene/active/rankRace/raceModel.hpp"
#include "scene/shared/contest/contestRows.hpp"

namespace rankRace {

struct RushMember {
  int64_t userID = 0;
  std::string name;
  int64_t growth = 0;
  bool isLeader = false;

  static RushMember from(const Value& row);
};

struct RushData {
  std::vector<RushMember> allianceMenberInfo;  // of the own alliance: its MVP, then by growth
  std::vector<RushMember> allianceSprintInfo;  // of the alliance last asked for, by growth
  std::map<int64_t, int64_t> voteInfo;         // votes by user id
  std::optional<int> isMvpGet;                 // 1 once the MVP is decided
  int64_t voteUserID = 0;                      // the MVP; 0 for none
  std::optional<std::string> mvpName;
  std::optional<std::string> mvpInfo;  // the name of the winning alliance's MVP
};

class AllianceRankViewModel : public RaceModel {
 public:
  using Voted = Fn<void(const contest::VoteData&)>;

  // Whether members are shown with their votes.
  static bool isShowMVP(const ActivityTime& time);

  void reqEnterAward(int kind, Callback done);
  void reqPlayerData(int kind, Callback done) override;
  void reqAllianceAward(int kind, Paid done) { claim(kind, "090704", claimed, done); }
  void reqGetAllianceInfo(int kind, int64_t allianceID, Callback done);
  void reqAllianceVote(int kind, Voted done);
  void reqVote(int kind, int64_t mvpUserID, Voted done);

  RushData rush;

 private:
  static constexpr int claimable = 2, claimed = 3;

  void reqPage(int kind, Callback done) override { reqEnterAward(kind, done); }
  void reqClaim(int kind, Paid done) override { reqAllianceAward(kind, done); }
  bool admits(int kind) const override;
  bool isClaimed(int state) const override { return state == claimed; }
  bool isAwardDue(const ActivityTime& time, int64_t now) const override;

  void mapMembers(const Value& reply);
  void bringMvpForward(int64_t namedID, std::vector<contest::Vote> votes);
};

}  // namespace rankRace
