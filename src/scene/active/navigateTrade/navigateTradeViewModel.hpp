#pragma once

#include <array>
#include <map>
#include <optional>

#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/award.hpp"
#include "model/awardTier.hpp"
#include "scene/active/navigateTrade/records.hpp"
#include "scene/active/navigateTrade/tradeConfig.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

namespace navigateTrade {

constexpr int activeBigType = 9, activeType = 419;
constexpr int defaultVoucherID = 2779;
// A record without daily hours trades from 10 to 22 o'clock.
constexpr ActivityTime::Defaults timeDefaults{.pStart = 10, .pEnd = 22};

// Own values: place, current funds, total funds (funds plus the goods' worth).
struct OwnRank {
  Rank place;
  double funds = 0;
  std::optional<double> totalFunds;
};

struct OwnAlliance {
  Rank place;
  double totalFunds = 0;
  std::string name;
};

// The own ship's speed: its level and one-way minutes, and the third value of the upgrade answer.
struct OwnSpeed {
  int level = 1;
  int64_t sailMinutes = 1000;
  int64_t upgradeValue = 100;
};

// What screens install so that dialogs can redraw them; each does nothing once its screen has gone.
struct ScreenHooks {
  Callback refreshMainView, refreshCityView, refreshBusinessView;
  Callback refreshMoney, refreshShip, refreshRedImg1, refreshRedImg2;
};

struct DealReply {
  int64_t dealt = 0;   // the quantity actually bought or sold
  int dealStatus = 0;  // above 0 it went through; -3: sold out in this city

  static DealReply from(const Value& reply);
  bool isDone() const { return dealStatus > 0; }
};

struct ShipInfo {
  PlayerKey owner;
  std::string name, allianceName;
  int level = 0;
  double funds = 0, totalFunds = 0;
  std::vector<StoreRow> store;
  std::vector<RobberyLog> defendLog;
};

struct RobberyResult {
  double targetFunds = 0, targetTotalFunds = 0;
  std::vector<Loot> loot;  // empty: it failed
};

struct ActiveDetails {
  Value reply;  // for the details panel
};

class NavigateTradeViewModel : public ViewModel, public multiTimeUI::AwardState {
 public:
  NavigateTradeViewModel();

  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override;
  int rankState(int = 0, int = 0, const Rank& = {}) const override;
  int checkInRankByRankType(int = 0, int = 0, const Rank& = {}) const override;
  bool isGetPerAward() const;
  // Counts from 1; 1 when none or all are claimed.
  int getToY() const;

  // The entry data: [200500 answer, 250000_GC answer, configuration].
  void reqEnter(const SceneParams& params, Reply enter) override;
  // In the order that the scene applies them.
  void mappingEnterData(const Value& enterData);
  void mappingEnter(const Value& reply);
  void mappingEnter2(const Value& reply);
  void mappingEnter3(const Value& configuration);
  void mappingStore(const Value& rows);

  void reqEnter2(Callback done);
  // isGold: a paid set of map ships.
  void reqGetNotice(bool isGold, Callback done);
  void reqActiveDetails(Fn<void(const Value& reply)> done);
  void reqGetPerRankList(Fn<void(const Value& reply)> done);
  void reqGetAlliRankList(Fn<void(const Value& reply)> done);
  void reqGoCity(Callback done);
  // Not called when the server still sees the ship at sea.
  void reqCityTrade(Callback done);
  void reqBuyGoods(int propID, int64_t iNum, double price, Fn<void(const DealReply&)> done);
  void reqSellGoods(int propID, int64_t iNum, double price, Fn<void(const DealReply&)> done);
  void reqUpShip(int64_t useGold, Callback done);
  void reqShipInfo(PlayerKey owner, Fn<void(const ShipInfo&)> done);
  void reqTroubleInfo(int64_t num, Callback done);
  // `onRefused` follows a -7: the panel closes and the map reloads.
  void reqTrouble(PlayerKey target, int propID, Callback onRefused, Fn<void(const RobberyResult&)> done);
  void reqAllianceVote(Fn<void(const Value& reply)> done);
  void reqVote(int64_t mvpUserID, Fn<void(const Value& reply)> done);
  void reqGetPerAward(int grade, Fn<void(const Awards&)> done);
  void reqGetAward(int rankType, Fn<void(const Awards&)> done);

  // Rules over the data (routes, prices, hours: see the rule headers).
  std::optional<int64_t> isTimeActive() const;
  // The next goods refresh today, or 0; flags the slots that have passed.
  int64_t isPopRefreshDue();
  void getRefreshTime(int64_t preTime);
  void saveConfigSpeed(int level);
  const CityInfo& city(int cityID) const { return tNavigation.cityOf(cityID); }
  const TradeItem& item(int id) const { return tNavigation.item(id); }
  bool isParticipant() const;
  std::string voucherName() const;

  int propID = defaultVoucherID;
  int64_t areaID = 0;
  std::vector<int64_t> tJoinArea;
  ActivityTime activeTimeConfig;
  std::vector<int> isAward;
  bool isPlayer = false;  // the voucher was held at entry
  OwnRank perRank;
  OwnAlliance alliRank;
  std::optional<ShipRecord> myShipInfo;  // none for a spectator
  std::vector<ShipRecord> tMapShipInfo;  // other ships, then the own
  std::vector<int> tCityID;              // the slot of each other ship
  OwnSpeed tMyShipInfo;
  std::vector<StoreRow> tMyStore;
  std::vector<MarketRow> tCityGoods;
  int citySelectID = 0;
  std::map<int, double> nowPropKey;  // the price that the market last showed
  std::array<int, 2> selectBtnChoose{1, 1};
  std::vector<PersonalRankRow> tPerRank;
  std::vector<AllianceRankRow> tAlliRank, tMainAlliRank;
  std::vector<MemberRankRow> tMyAllianRank;
  std::vector<RobberyNotice> tNotice;
  std::vector<RobberyLog> defendLog;
  std::vector<int64_t> isGetGrade;
  AwardTiers multiPerRankAward, multiAllianceRankAward;
  int isMvpGet = 0;
  Value firstMvp;
  std::string myMvpName;
  std::map<int64_t, MvpVote> mvpVoteData;
  std::vector<int64_t> mvpVoteOrder;  // most votes first, then the earliest
  int64_t refreshTimes = 0;
  int64_t refreshCD = 0;
  std::vector<RefreshSlot> tRefreshTime;
  bool isPopRefresh = false;  // a passed goods refresh has been flagged; stays set
  bool isPopVisible = false;
  bool isNewEnter = true;
  Navigation tNavigation;
  RuleTexts tCurRule;
  TradeConfig tradeViewInfo;
  ScreenHooks hooks;

 protected:
  RequestScope scope() const override;

 private:
  void requestGC(const std::string& code, const Value& fields, Reply onReply, RequestOptions options = {});
  // The market's requests: a -7 reloads the market.
  void baseCall(const std::string& code, const Value& fields, Reply onReply);
  void mappingDeal(const Value& reply);
  void randomShip(const Value& rows);
  void checkVoteData(const Value& rows);
  void saveRefreshSlots() const;
};

}  // namespace navigateTrade
