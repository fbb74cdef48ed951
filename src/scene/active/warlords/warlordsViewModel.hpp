#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "model/award.hpp"

namespace warlords {

// The family that holds the warlords in the activity records, and the warlords' run in it.
enum class Family { warlords = 13 };
enum class Run { warlords = 102 };
constexpr int codeOf(Family family) { return static_cast<int>(family); }
constexpr int codeOf(Run run) { return static_cast<int>(run); }
constexpr int renameCardID = 25;
constexpr int leaderPosition = 1;

// Which reward of a tier a claim is for, and what the player has claimed of it.
enum class Side { none = 0, leader = 1, member = 2 };

struct Tier {
  int number = 0;
  int64_t threshold = 0;  // members with the event rename done
  Awards leaderAwards, memberAwards;
  int64_t extraClaimants = 0;  // member claims beyond the alliance's cap

  static Tier from(const Value& row);
};

struct TierClaims {
  int64_t memberClaims = 0;
  bool isLeaderClaimed = false;

  static TierClaims from(const Value& row) { return {row[2].integer(), row[3].integer() == 1}; }
};

struct LeaderMessage {
  PlayerLook look;
  std::string name, text;

  // The text comes escaped, as a player's text does.
  static LeaderMessage from(const Value& row);
  bool isLeft() const { return !text.empty(); }
};

struct Member {
  int64_t userID = 0;
  std::string name;
  int64_t influence = 0;
  PlayerLook look;
  int position = 0;
  int64_t contribution = 0, contributionAll = 0;
  int64_t lastLogin = 0;

  static Member from(const Value& row);
};

struct LengthLimits {
  int64_t message = 0, prefix = 0;
};

class WarlordsViewModel : public ViewModel {
 public:
  enum class Topic {
    entry,  // mapped anew after a refusal, in place of the request's own acknowledgement
  };

  bool getIsOpen(int which = 0) const override;
  // The whole run counts down to the end of claiming, which still has its last second.
  bool isCountingAt(int64_t now) const;
  void reqEnter(const SceneParams&, Reply enter) override;
  void mapEntered(const Value& reply) override;

  void reqPrefix(const std::string& name, Callback done);
  // `message` is escaped already.
  void reqMessage(const std::string& message, Callback done);
  void reqChange(const std::string& name, Callback done);
  void reqAward(int tier, Side side, Fn<void(const Value& reply)> done);
  void reqChangeMenber(Callback done);
  void reqChangeProp(Callback done);
  void reqMember(Callback done);

  bool isInAlliance() const { return maxPeople > 0; }
  bool isLeader() const { return myPos == leaderPosition; }
  bool isReleased() const { return !prefixName.empty(); }
  bool hasRenamed(int64_t userID) const { return cMenberList.contains(userID); }
  Side ownClaim(int tier) const;
  TierClaims claimsOf(int tier) const;
  // The rule texts of the rule popup.
  const RuleTexts& rules() const { return ruleText; }

  std::optional<ActivityTime> activeTimeConfig;
  std::vector<Tier> rewardConfig;
  std::string prefixName;
  int64_t maxPeople = 0, curPeople = 0;
  int myPos = 0;
  bool isChange = false;
  LeaderMessage message;
  int64_t changePropPrice = 300;
  LengthLimits lenLimit;
  std::vector<Member> memberData;

 private:
  void allianceInfo(const Value& record);
  // A -7 answer is the server's refusal: its text, then the state anew (`Topic::entry`).
  void baseCall(const std::string& code, const Value& fields, Reply onReply);

  std::map<int, Side> myRewardInfo;
  std::map<int, TierClaims> hadNum;
  std::set<int64_t> cMenberList;  // only grows within a visit
  RuleTexts ruleText;
};

}  // namespace warlords
