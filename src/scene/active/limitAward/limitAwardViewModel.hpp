#pragma once

#include <map>

#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/award.hpp"

namespace limitAward {

// The goal events' family in the activity records, and the returning players' event, which has a screen of
// its own.
enum class Family { goals = 2 };
constexpr int returningPlayer = 36;

struct Tier {
  int64_t goal = 0;
  Awards rewardFormat;

  static Tier from(const Value& row) { return {row["goal"].integer(), Award::listFrom(row["rewardFormat"])}; }
};

// A row of `activeLimit`; the server spells the type's field "acitveType".
struct GoalEvent {
  int type = 0;
  std::string name, content;
  std::vector<Tier> reward;

  static GoalEvent from(const Value& row);
};

struct Progress {
  int type = 0;
  int64_t value = 0;
  std::vector<int64_t> claimed;  // goals

  static Progress from(const Value& row);
  bool isClaimed(int64_t goal) const;
};

struct RankLine {
  std::string name;
  int64_t value = 0;

  static RankLine from(const Value& row) { return {row[1].text(), row[3].integer()}; }
};

// Like entries with their amounts added, in the order first met.
Awards mergeAwards(const std::vector<Awards>& lists);

class LimitAwardViewModel : public ViewModel {
 public:
  // The notice link that the screen was opened with, if any.
  void takeOpening(const SceneParams& params);
  void reqEnter(const SceneParams& params, Reply enter) override;
  void mapEntered(const Value& answer) override;
  bool getIsOpen(int = 0) const override { return !getOpenAcctive().empty(); }
  NoticeGoto getIsNoticeGoto(int digit) const override;
  // Notice links name a goal type by a digit: 1 is goal type 11, 2 goal type 1; 0 names none.
  static int linkedType(int digit) { return digit == 1 ? 11 : digit == 2 ? 1 : 0; }

  std::vector<ActivityTime> getOpenAcctive() const;
  std::vector<ActivityTime> getHadOpenLimitTimeActive() const;
  std::optional<GoalEvent> getLimitActiveConfig(int type) const;
  static std::string getLimitActiveDate(const ActivityTime& run);
  bool getRed(int index);
  // The dot of an event's row, as the list was last ordered.
  bool showsAwardDot(int type) const;
  // Once the player leaves an event's tiers, its row's dot goes if nothing is left to claim.
  void recheckAward(int type);
  // `tier` from 1.
  bool getIsGetAward(int type, int tier) const;
  std::vector<int64_t> getCurCanGetLevel(int type) const;
  // Those with a claimable tier first.
  std::vector<ActivityTime> openAcctiveupData();
  Progress& progressOf(int type);

  void reqGetLimitRank(int type, Callback done);
  // `failed` lifts what the screen put up for the claim.
  void reqGetLimitAward(int type, int64_t goal, Fn<void(const Awards&)> done, Callback failed = {});
  void reqOneGetAward(int type, std::vector<int64_t> canGetList, Fn<void(const Awards&)> done,
                      Callback failed = {});

  std::map<int, Progress> limit;
  std::vector<RankLine> limitRank;
  Value limitInfo;
  std::map<int, bool> limitGetinfo;
  std::map<int, int> redIndex;
  int gotoTab = 0;  // the notice link's digit, 0 without one
  int gotoNumItem = 0;
};

}  // namespace limitAward
