#pragma once

#include <map>

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/regression/config.hpp"

namespace regression {

enum class TierState { unclaimed, vipRowsLeft, claimed };

struct TaskStanding {
  // In the order in which they are listed.
  enum class State { claim, go, finished };

  int64_t value = 0, target = 0;
  Awards awards;
  State state = State::go;

  bool isClaimable() const { return state == State::claim && value >= target; }
};

// What a change touches, for the parts of the screen that redraw alone.
enum class Topic {
  claims,  // a tier, a task or a pack claimed or bought
};

// Tiers and task days count from 1.
class RegressionViewModel : public ViewModel, public entryBar::OwnDot {
 public:
  bool getIsOpen(int which = 0) const override;
  bool isShowOutSideRed(int = 0) const override { return getIconRed(); }
  bool getIconRed() const;
  // What `getIconRed` reads once the screen is closed.
  void storeSignSnapshot() const;

  void reqEnter(const SceneParams&, Reply enter) override;
  // The player's progress, then the event's record.
  void mapAnswers(const Value& reply, const Value& record);
  // Both, as an opening without the request brings them.
  void mapEntered(const Value& answers) override { mapAnswers(answers[1], answers[2]); }
  void mapProgress(const Value& reply);
  void mapConfig(const Value& record);
  static RuleTexts tCurRule();

  bool getSmallActiveOpen(Section section) const { return config.span(section).isOpen; }
  // Seconds until it starts.
  int64_t getSmallActiveStart(Section section) const;
  bool getIsCanGetAward(Section section) const;

  TierState tierState(int tier) const;
  // The highest VIP level of a claimed tier that can be claimed now; 0 for none.
  int continueAward(int tier) const;
  int getToY() const;
  // The tier whose claim drew the box; 0 while it is undrawn.
  int drawDayOf(int boxID) const;
  // The box id is 0 without a draw.
  void reqSignAward(int tier, Fn<void(const Awards&, int boxID)> done);

  bool getIsUnLock(int day) const;
  TaskStanding getTaskLevel(int day, const DayTask& task) const;
  // In display order.
  std::vector<DayTask> getTaskStat(int day);
  bool getTaskTabRed(int day) const;
  void reqTaskAward(int day, int taskID, Fn<void(const Awards&)> done);

  static int purchasesLeft(const GiftPack& pack);
  static bool isFreeToTake(const GiftPack& pack);
  bool hasFreePack() const;
  // Sold-out packs go last.
  void sortGiftInfo();
  void reqBuyUseGold(const GiftPack& pack, Callback done);
  // A pack paid for in cash, whose count the purchase keeps.
  void markCashBought() { changed(Topic::claims); }

  Config config;
  int signDays = 0;

 protected:
  RequestScope scope() const override { return {.isByUserID = true}; }

 private:
  struct Progress {
    int level = 1;
    int64_t value = 0;
  };

  int tierCount() const { return static_cast<int>(config.tiers.size()); }
  int dayCount() const { return static_cast<int>(config.taskDays.size()); }
  // Above 0, highest first.
  std::vector<int> unclaimedVipLevels(int tier) const;
  // 0 for none.
  int firstDueTier(const Fn<bool(int)>& isWanted) const;
  void refreshTaskInfo(int day, int taskID, Progress progress);

  std::map<int, int> claimedAtVip_;                   // by tier
  std::map<int, int> drawDays_;                       // by box id
  std::map<std::pair<int, int>, Progress> progress_;  // by day and task id
};

}  // namespace regression
