#pragma once

#include <map>

#include "scene/shared/team/rows.hpp"
#include "util/fn.hpp"

namespace team {

enum class Stage { closed, forming, formed };

// What the team panels ask of an activity. `done` runs once the data is up to date, and never after a
// failure.
class TeamModel {
 public:
  virtual ~TeamModel() = default;

  int limitNum = 0;
  int64_t createCost = 0;  // in gold
  std::vector<int64_t> areaList;

  Team ownTeam, lookedUp;
  TeamCard lookedUpCard;  // where the search opens a card
  bool isRandom = true;   // anyone may join the own team unasked
  bool hasApplications = false;
  std::vector<Member> teamApplyData;
  std::vector<Listing> mRanko;

  virtual Stage stage() const = 0;
  // Why the player may neither found nor join a team; empty when nothing stands in the way.
  virtual std::string joinRefusal() const = 0;
  virtual std::string scoreKind() const = 0;

  virtual void reqCreateTeam(const std::string& name, bool allowsRandom, Callback done) = 0;
  virtual void reqDismissTeam(Callback done) = 0;
  virtual void reqQuitTeam(Callback done) = 0;
  virtual void reqKickTeam(PlayerKey member, Callback done) = 0;
  // Flips `isRandom`.
  virtual void reqRandom() = 0;
  // Fills `mRanko`.
  virtual void inquire(Callback done) = 0;
  // Fills `lookedUp`, or `lookedUpCard` for a search that opens a card.
  virtual void reqCaptain(PlayerKey captain, Callback done) = 0;
  // The own team has members afterwards only when the player was admitted at once.
  virtual void reqTeamApplytwo(PlayerKey captain, const std::string& teamName, Callback done) = 0;
  virtual void reqRandomApply(Callback done) = 0;
  // Fills `teamApplyData`.
  virtual void reqTeamApply(Callback done) = 0;
  virtual void reqY(const Member& applicant, Callback done) = 0;
  // The user id 0 refuses everyone.
  virtual void reqN(PlayerKey applicant, Callback done) = 0;

  // False, after offering a recharge, when the player cannot pay for a team.
  bool isCreate() const;
  // Whether the player may apply to that captain again.
  bool isRefreshOver(PlayerKey captain) const;
  void recordApplication(PlayerKey captain);

 private:
  std::map<PlayerKey, int64_t> appliedAt_;
};

}  // namespace team
