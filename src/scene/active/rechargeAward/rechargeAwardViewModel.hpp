#pragma once

#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/rechargeAward/tiers.hpp"

namespace rechargeAward {

constexpr int dailyTab = 1, rebateTab = 2, accumulativeTab = 3;
// The three events' families in the activity time list.
enum class Event { rebate = 3, daily = 5, accumulative = 10 };

std::optional<ActivityTime> firstRun(Event event);

// What one visit leaves for the next.
struct Memory {
  int showPropIndex = 0;  // the rebate tier that holds a new item
  int gotoTab = 0;
  int64_t gotoNumItem = 0;
  bool isShowRMB = true;  // the hidden-gift prompt has not been shown yet
};

// The current player's.
Memory& memory();

// 1 while the rebate's items are news to the account, until its tab lists them.
inline const storageData::Slot<int> rebateItemsNews{storageData::data, {"UserData", "isShowhavePropRed"}};

bool checkRechargeRebateOpen();
bool checkDayRechargeOpen();
bool accumulativeRechargeOpen();

class RechargeAwardViewModel : public ViewModel {
 public:
  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override;
  // Also keeps a notice link's tab and row for the tab that follows it, and notes the packs unlocked today.
  void reqEnter(const SceneParams& params, Reply enter) override;
  void mapEntered(const Value& reply) override;

  void reqRechargeAward(int64_t rmb, Callback done);
  void reqRechargeRebateGetAward(int64_t rmb, Callback done);
  void reqAccumulativeRechargeAward(int64_t day, Callback done);
  // The claim answer leaves the tab dots alone: each tab tells a claim at its own moment of the stamp.
  void showClaimed();

  std::vector<int> getOpenActiveIndexs() const;
  bool isDailyShown(int index) const;
  // A chained rebate tier other than the first.
  bool isFollowOn(int index) const;
  bool isRebateShown(int index) const;
  // Whether the rebates are more than gold.
  bool getIsNewTotalRecharge() const;
  int getScrollLayer() const;

  bool isTabRed(int tab) const;
  int havePropShowRed() const;
  // The rebate tier with a new item has been shown.
  void markPropNewsSeen();
  // Notes the packs that today's recharge has newly unlocked, and sets `iMaxCondition`.
  void getTriggerList();

  Ladder daily, rebate, accumulative;
  int64_t iMaxCondition = 0;

 private:
  void claim(Ladder& ladder, const char* code, const char* field, int64_t threshold, Callback done);
};

}  // namespace rechargeAward
