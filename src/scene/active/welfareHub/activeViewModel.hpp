#pragma once

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/fileCache/icons.hpp"
#include "gamelib/guide/features.hpp"
#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/award.hpp"
#include "model/storeKeys.hpp"
#include "scene/active/welfareHub/tabs.hpp"

namespace welfareHub {

constexpr int firstChargeServantID = 24;
constexpr int monthProduct = 7, yearProduct = 8, renewingProduct = 12;

struct Card {
  int64_t expiry = 0;
  int64_t fightTimes = 0;  // free openings of an alliance boss

  bool isInForce() const;
};

struct VipService {
  struct Contact {
    std::string label, value;
  };

  bool isOn = false;
  std::string introduction;
  gFileCache::IconSource icon;
  std::vector<Contact> contacts;
  bool isByAmount = false;  // the threshold is in yuan, not a VIP level
  int threshold = 0;

  static VipService from(const Value& record);
  bool isUnlocked() const;
  int64_t missingAmount() const;
};

struct FanPage {
  std::string text, link;
};

struct UnlockTable {
  std::vector<gHint::Feature> locked, unlocked;
};

// 1 once a card in force has shown its secretary, 0 once the player found it lapsed; absent before.
inline const storageData::Slot<int> secretaryOffered{storageData::data,
                                                     {"isOpenMaster", userModel::areaPlayerKey}};
// The yuan still to recharge for that level.
int64_t missingForVip(int level);

class ActiveViewModel : public ViewModel, public entryBar::WelfareHub {
 public:
  void reqEnter(const SceneParams& params, Reply enter) override;
  bool getIsOpen(int = 0) const override { return true; }
  NoticeGoto getIsNoticeGoto(int) const override { return true; }
  int isOpenVipIcon() const override;
  bool getVipAward(int level) const override;
  bool isOpenFirstIcon() const;
  void mapEntered(const Value& reply) override;

  // Each acknowledgement announces the change, on which the tabs' dots redraw.
  void reqSignInfo(Callback done);
  void reqFirstChargeInfo(Callback done);
  void reqVIP3(int level, Callback done);
  void reqCanCard(Fn<void(bool isBuy)> done);
  void reqMonthCardInfo(int rechargeIndex, Fn<void(bool isVipChanged)> done);
  // The service page has been looked at: its news is no longer waiting.
  void seeService();

  std::vector<Tab> getButtonPath() const { return visibleTabs(buttonSort_, vipCusService.isOn); }
  // Counted from 1, which also stands for a tab that is not shown.
  int getActiveOrder(int tabID) const;
  bool getIsCanGetAward(const Tab& tab) const;
  int64_t getItemDay(int column) const;
  // Both count from 1; the rows repeat.
  static int64_t getSignDay(int64_t day);
  static Awards getSignAwards(int64_t row);
  static Awards firstChargeAwards();
  static Awards vipAwards(int level);
  RuleTexts getCardRule(Tab::Kind card) const;
  static UnlockTable getUnlockTable();

  int64_t curDay = 8;  // the sign-in day shown as today
  bool isSign = false;
  bool hasCharged = false, isFirstChargeClaimed = false;
  Card month{.fightTimes = 3}, year{.fightTimes = 30};
  bool isNewMouth = false;  // the month card in force renews itself
  std::string groupNumber, wxChat;
  std::optional<FanPage> fanPage;
  VipService vipCusService;

 private:
  std::vector<int> buttonSort_;
};

}  // namespace welfareHub
