#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/award.hpp"
#include "model/awardTier.hpp"
#include "scene/active/navigateTrade/model/tradeConfig.hpp"
#include "scene/active/navigateTrade/rules/rows.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "tools/timelib.hpp"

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

// What a change touches, for the parts of the screens that redraw alone.
enum class Topic {
  sea,           // a new answer for the whole map: its ships, the alliance ranking and the funds
  ships,         // the ships on the map
  voyage,        // the own voyage, as the city box shows it
  goods,         // the goods of the open market
  goodsRefused,  // the server refused a deal: the market's goods are out of date
  awards,        // what may be claimed, as the red dots tell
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

class NavigateTradeViewModel : public ViewModel, public phaseStrip::AwardState {
 public:
  NavigateTradeViewModel();

  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override;
  int rankState(int = 0, int = 0, const Rank& = {}) const override;
  int checkInRankByRankType(int = 0, int = 0, const Rank& = {}) const override;
  bool isGetPerAward() const;
  // Counts from 1; 1 when none or all are claimed.
  int getToY() const;

  // The award states, the map's answer and the configuration, mapped before the scene opens.
  void reqEnter(const SceneParams& params, Reply enter) override;
  // The same three handed over as a list, in that order.
  void mapEntered(const Value& enterData) override;
  // In the order of the entry: the map's answer needs the configuration, and the configuration the award
  // states' voucher and time record.
  void mapAwardStates(const Value& reply);
  void mapConfiguration(const Value& configuration);
  void mapSea(const Value& reply);
  void mappingStore(const Value& rows);

  // The map's answer again, after what may have changed it.
  void reqEnter2();
  // A free set of map ships.
  void reqGetNotice(Callback done);
  // A paid set, at this price in gold.
  void reqBuyNotice(int64_t price, Callback done);
  void reqActiveDetails(Fn<void(const Value& reply)> done);
  // The same once the settlement is over, when what may be claimed has changed with it.
  void reqSettledDetails(Fn<void(const Value& reply)> done);
  void reqGetPerRankList(Fn<void(const Value& reply)> done);
  void reqGetAlliRankList(Fn<void(const Value& reply)> done);
  void reqGoCity(int cityID, Callback done);
  // Not called when the server still sees the ship at sea.
  void reqCityTrade(int cityID, Callback done = {});
  void reqBuyGoods(int propID, int64_t iNum, double price, Fn<void(const DealReply&)> done);
  void reqSellGoods(int propID, int64_t iNum, double price, Fn<void(const DealReply&)> done);
  void reqUpShip(int64_t useGold, Callback done);
  void reqShipInfo(PlayerKey owner, Fn<void(const ShipInfo&)> done);
  // So many speed-up props used on the own voyage.
  void reqTroubleInfo(int propID, int64_t num);
  // `onRefused` follows a -7: the panel closes and the map reloads.
  void reqTrouble(PlayerKey target, int propID, Callback onRefused, Fn<void(const RobberyResult&)> done);
  void reqAllianceVote(Fn<void(const Value& reply)> done);
  void reqVote(int64_t mvpUserID, Fn<void(const Value& reply)> done);
  void reqGetPerAward(int grade, Fn<void(const Awards&)> done);
  void reqGetAward(int rankType, Fn<void(const Awards&)> done);

  // Rules over the data (routes, prices, hours: see the rule headers).
  std::optional<int64_t> isTimeActive() const;
  // Past the settlement, when the alliance award may be claimed: at its own end, even where that outlasts the
  // end of claiming.
  bool hasSettled() const { return timelib::getCurTime() >= activeTimeConfig.settledAt(); }
  // Calls `settled` once when the settlement ends, if that is still to come, while `owner` lives.
  void onSettled(Node owner, Callback settled) const;
  // The next goods refresh today, or 0; flags the slots that have passed.
  int64_t isPopRefreshDue();
  void getRefreshTime(int64_t preTime);
  void saveConfigSpeed(int level);
  // The own ship has reached its destination, as its count-down tells.
  void landOwnShip();
  // True once a visit, for the first drawing of the own ship.
  bool takeNewEnter() { return std::exchange(isNewEnter, false); }
  // The goods of the open market in a sort mode, their prices noted for the hold; the hold in a sort mode.
  const std::vector<MarketRow>& listGoods(int mode);
  const std::vector<StoreRow>& listStore(int mode);
  // Tab 1 buys, tab 2 sells.
  void chooseOrder(int tab, int mode) { selectBtnChoose[static_cast<size_t>(tab - 1)] = mode; }
  // False while it is up already.
  bool raiseRefreshPopup() { return !std::exchange(isPopVisible, true); }
  void dropRefreshPopup() { isPopVisible = false; }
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
  std::optional<MapShipRow> myShipInfo;  // none for a spectator
  std::vector<MapShipRow> tMapShipInfo;  // other ships, then the own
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

 protected:
  RequestScope scope() const override;

 private:
  void requestGC(const std::string& code, const Value& fields, Reply onReply, RequestOptions options = {});
  // The market's requests: a -7 reloads the market.
  void baseCall(const std::string& code, const Value& fields, Reply onReply);
  void reqNotice(bool isGold, Fn<void(const Value& reply)> done);
  void mappingDeal(const Value& reply);
  void randomShip(const Value& rows);
  void checkVoteData(const Value& rows);
  void saveRefreshSlots() const;
};

}  // namespace navigateTrade
