/*
 * Holds the state of the sea-trade event and fills it from the server's answers. Entry runs in a
 * fixed order: award states give the voucher, area and time record, the configuration gives the
 * rules and refresh slots, and the map's answer fills ships, funds and hold on top of both. The
 * remaining methods derive claim states, opening hours and sorted lists from those fields. The
 * refresh slots are also kept in storage, so that flags already raised outlast a visit.
 */
#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"

#include <algorithm>

#include "data/clientData.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/navigation/activeState.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/player/redPoint.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "gamelib/requests/lookUps.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/navigateTrade/model/prices.hpp"
#include "scene/active/navigateTrade/model/routes.hpp"
#include "scene/active/navigateTrade/rules/schedule.hpp"
#include "tools/timelib.hpp"
#include "util/counts.hpp"
#include "util/logging.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"

namespace navigateTrade {
namespace {

// The day's goods-refresh moments, kept for the run that began at `iStart`.
struct StoredSlots {
  int64_t iStart = 0;
  std::vector<RefreshSlot> slots;

  // The keys must match those in toValue, or saved slots are not found again.
  static StoredSlots from(const Value& stored) {
    return {stored["iStart"].integer(), stored["tPropRefreshTime"].rows<RefreshSlot>()};
  }
  Value toValue() const {
    Value rows = Value::list();
    for (const RefreshSlot& slot : slots) rows.push(slot.toValue());
    return {{"iStart", iStart}, {"tPropRefreshTime", rows}};
  }
};
const storageData::Slot<StoredSlots> tradeStorageInfo{storageData::tUserPerData, {"tradeStorageInfo"}};

const Value& groupOf() { return serverData::table("multiAreaConfig")[activeType]; }

AwardTiers tiersOf(std::string_view table, int64_t areaID) {
  return serverData::table(table)[areaID]["rankDetail"].rows<AwardTier>();
}

}  // namespace

// The placeholder gives readers a configuration until mapConfiguration replaces it.
NavigateTradeViewModel::NavigateTradeViewModel() : tradeViewInfo(TradeConfig::placeholder()) {}

bool NavigateTradeViewModel::getIsOpen(int) const {
  const auto run = ActivityTime::last(activeBigType, activeType);
  return run && run->row.has("aStart") && run->isOpen();
}

NoticeGoto NavigateTradeViewModel::getIsNoticeGoto(int) const { return getIsOpen(); }

// Gives 0 once the first award state is 1, and 1 otherwise, also while no states have arrived.
int NavigateTradeViewModel::rankState(int, int, const Rank&) const {
  return !isAward.empty() && isAward.front() == 1 ? 0 : 1;
}

int NavigateTradeViewModel::checkInRankByRankType(int, int, const Rank&) const {
  if (!isParticipant() || multiAllianceRankAward.empty()) return 2;
  // Takes the last row's max as the lowest paid place, so the table must end with its worst tier.
  // If that max is 50, place 50 can claim and place 51 gets 2.
  const int last = multiAllianceRankAward.back().max;
  return rankState() == 1 && alliRank.place.isNumber() && alliRank.place.place() <= last ? 1 : 2;
}

bool NavigateTradeViewModel::isGetPerAward() const {
  if (!isParticipant()) return false;
  const double total = perRank.totalFunds.value_or(0);
  int reached = 0;
  for (size_t tier = 0; tier < multiPerRankAward.size(); ++tier) {
    // Counts tiers by position, which relies on the ascending sort in mapAwardStates. With
    // minimums 100, 200 and 500, a total of 250 reaches 2 tiers, so one claimed grade still leaves
    // one open.
    if (multiPerRankAward[tier].min <= total) reached = static_cast<int>(tier) + 1;
  }
  return std::ssize(isGetGrade) < reached;
}

int NavigateTradeViewModel::getToY() const {
  for (size_t tier = 0; tier < multiPerRankAward.size(); ++tier) {
    // Claimed grades are stored as the tier's minimum, not its position. With minimums 100, 200
    // and 500 and only 100 claimed, the result is 2.
    if (!tablelib::contains(isGetGrade, int64_t{multiPerRankAward[tier].min})) {
      return isGetGrade.empty() ? 1 : static_cast<int>(tier) + 1;
    }
  }
  return 1;
}

// Reads the shared flag that mapSea sets from voucher and server flag together. The isPlayer
// member reflects the voucher alone.
bool NavigateTradeViewModel::isParticipant() const { return userModel::data().isPlayer == 1; }

std::string NavigateTradeViewModel::voucherName() const { return propModel::getPropName(propID); }

RequestScope NavigateTradeViewModel::scope() const {
  return {
      .rankType = activeType, .areaID = areaID, .areaType = runtimeData::data().areaType, .isByUserID = true};
}

void NavigateTradeViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("200500", {},
          [this, enter](const Value& awardStates) {
            // Has to run before the next request, which sends the isPlayer set here, and before
            // the configuration query, which needs areaID.
            mapAwardStates(awardStates);
            requestGC("250000_GC", {{"isPlayer", isPlayer ? 1 : 0}}, [this, enter](const Value& sea) {
              const gReq::ConfigQuery query{.verNo = sea["verNo"], .rankType = activeType, .areaID = areaID};
              // This is a free function, not a request of the view model, so the callback that
              // uses `this` is wrapped by keepingAlive.
              gReq::reqConfigGC(query, keepingAlive([this, enter, sea](const Value& configuration) {
                                  mapConfiguration(configuration);
                                  mapSea(sea);
                                  enter();
                                }));
            });
          },
          {.scope = RequestScope{.rankType = activeType}});
}

void NavigateTradeViewModel::mapEntered(const Value& enterData) {
  mapAwardStates(enterData[1]);
  // Element 3 is mapped before element 2, because mapSea computes the refresh countdown from the
  // configuration.
  mapConfiguration(enterData[3]);
  mapSea(enterData[2]);
}

void NavigateTradeViewModel::mapAwardStates(const Value& reply) {
  // If no record is found, the one already held stays in place.
  activeTimeConfig = ActivityTime::last(activeBigType, activeType, timeDefaults).value_or(activeTimeConfig);
  gReq::reqMember(false, {});
  // Cleared first, since the states are appended and a second entry would otherwise add to the old
  // ones.
  isAward.clear();
  for (const int64_t state : reply["info"][1].integers()) isAward.push_back(static_cast<int>(state));
  propID = reply["info"][2][1].asInt();
  isPlayer = userModel::propNumber(propID) > 0;
  const auto& addresses = userModel::data().crossUrl;
  runtimeData::data().areaRankUrl = addresses.contains(activeType) ? addresses.at(activeType) : "";
  areaID = groupOf()["areaID"].integer();
  tJoinArea = groupOf()["areaList"].integers();
  multiPerRankAward = tiersOf("multiPerPositionRankAward", areaID);
  // isGetPerAward and getToY count tiers by position and need the lowest minimum first.
  tablelib::bubbleSort(multiPerRankAward,
                       [](const AwardTier& a, const AwardTier& b) { return a.min < b.min; });
  multiAllianceRankAward = tiersOf("multiTeamPositionRankAward", areaID);
}

void NavigateTradeViewModel::mapSea(const Value& reply) {
  const Value& info = reply["info"];
  tNotice = reply["notice"].rows<RobberyNotice>();
  // A missing verdict, read as 0, is treated as 2, which makes the user a spectator.
  const int flag = info[1].asInt() == 0 ? 2 : info[1].asInt();
  if (propID == 0) logging::info("道具配置错误，道具ID为0");
  // Taking part needs both the voucher and a flag of 1; a voucher with flag 2 still gives 2.
  userModel::data().isPlayer = userModel::propNumber(propID) > 0 && flag == 1 ? 1 : 2;
  perRank.funds = info[2].number();
  alliRank.totalFunds = info[3].number();
  mappingStore(info[4]);
  alliRank.place = Rank::from(info[5]);
  refreshTimes = countFrom(info[6]);
  // Stays empty when the server sends no number, so that no total can be told from a total of 0.
  perRank.totalFunds = info[8].optionalNumber();
  getRefreshTime(ActivityTime::secondsFrom(info[7]));
  tMainAlliRank = reply["allianceRank"].rows<AllianceRankRow>();
  isGetGrade = reply["grade"].integers();
  randomShip(reply["players"]);
  const RedPoint entryDot("navigateTradeView");
  if (entryDot.isRaised()) entryDot.clear();
}

void NavigateTradeViewModel::mapConfiguration(const Value& configuration) {
  tradeViewInfo = TradeConfig::from(configuration);
  StoredSlots stored = tradeStorageInfo.get();
  // Slots saved for another run are dropped, so their flags cannot carry over into this one.
  if (stored.iStart != activeTimeConfig.iStart) stored = {activeTimeConfig.iStart, {}};
  // Built only when none are kept; rebuilding at each entry would lose the flags that
  // isPopRefreshDue has saved.
  if (stored.slots.empty()) {
    stored.slots =
        refreshSlots(activeTimeConfig.pStart, activeTimeConfig.pEnd, tradeViewInfo.goodsRefreshMinutes);
  }
  tradeStorageInfo.set(stored);
  tRefreshTime = stored.slots;
  // Must precede the rule texts, since nameOf looks up prop names in it.
  tNavigation = Navigation::build(tradeViewInfo);
  const auto nameOf = [this](PlayPropType type) {
    const PlayProp* prop = tradeViewInfo.playProp(type);
    return prop ? tNavigation.item(prop->propID).name : std::string();
  };
  // Filled in the order of the rules: the voucher, the period, the speed-up, the two robberies, the hours.
  const std::vector<std::vector<Shown>> values = {
      {voucherName()},
      {},
      {},
      {static_cast<double>(tradeViewInfo.goodsRefreshMinutes) / 60},
      {},
      {nameOf(PlayPropType::speedUp)},
      {nameOf(PlayPropType::robFunds), nameOf(PlayPropType::robGoods)},
      {activeTimeConfig.pStart, activeTimeConfig.pEnd}};
  const std::vector<std::string> texts = clientData::table("navigateTrade")["rules"].texts();
  tCurRule.clear();
  // Texts and values are paired by position and the shorter list ends the loop. A new rule text
  // therefore needs its own entry in values, even an empty one.
  for (size_t line = 0; line < texts.size() && line < values.size(); ++line)
    tCurRule.push_back(
        {.label = std::to_string(line + 1) + ".", .text = stringUtil::fill(texts[line], values[line])});
}

void NavigateTradeViewModel::mappingStore(const Value& rows) {
  tMyStore = rows.rows<StoreRow>();
  std::erase_if(tMyStore, [](const StoreRow& row) { return row.count <= 0; });
}

// Called for each map answer. The own ship is taken out before slots are drawn and put back last,
// so tCityID lines up with the front of tMapShipInfo: from A, own, B come slots for A and B and
// the order A, B, own.
void NavigateTradeViewModel::randomShip(const Value& rows) {
  std::vector<MapShipRow> ships = rows.rows<MapShipRow>();
  const auto own = std::ranges::find_if(ships, [](const MapShipRow& ship) { return ship.owner.isOwn(); });
  const bool isFound = own != ships.end();
  if (isFound) {
    // Copied before the erase, which invalidates the iterator.
    myShipInfo = *own;
    ships.erase(own);
  }
  tCityID = drawShipSlots(ships);
  if (isFound) ships.push_back(*myShipInfo);
  tMapShipInfo = std::move(ships);
  // When the answer lacks the own ship, myShipInfo keeps its earlier value, and the name comes
  // from that.
  if (myShipInfo) alliRank.name = myShipInfo->allianceName;
}

std::optional<int64_t> NavigateTradeViewModel::isTimeActive() const {
  // Outside the running state there is no closing time to give; inside it, the result is today's
  // close.
  if (getActiveState(activeTimeConfig, PlayEnd::included) != ActiveState::running) return std::nullopt;
  return todayHours(activeTimeConfig).close;
}

int64_t NavigateTradeViewModel::isPopRefreshDue() {
  const RefreshCheck check =
      checkRefresh(tRefreshTime, timelib::getCurTime(), timelib::getZeroTime(), activeTimeConfig);
  // Saved at once when something was flagged, so the same refresh is not announced again at the
  // next entry.
  if (check.isRaised) {
    isPopRefresh = true;
    saveRefreshSlots();
  }
  return check.next;
}

void NavigateTradeViewModel::saveRefreshSlots() const {
  tradeStorageInfo.set({activeTimeConfig.iStart, tRefreshTime});
  storageData::saveUserAreaStroage();
}

void NavigateTradeViewModel::getRefreshTime(int64_t preTime) {
  // The configuration counts in minutes and the clock in seconds: a last refresh at 1000 with 30
  // free minutes gives 2800. mapConfiguration must have run before.
  refreshCD = mathlib::added(preTime, mathlib::scaled(tradeViewInfo.freeRefreshMinutes, 60));
}

void NavigateTradeViewModel::saveConfigSpeed(int level) {
  // Level and sailing time change together, so the voyage length fits the level shown.
  tMyShipInfo.level = level;
  tMyShipInfo.sailMinutes = tradeViewInfo.ship(level).sailMinutes;
}

void NavigateTradeViewModel::onSettled(Node owner, Callback settled) const {
  if (!hasSettled()) gFunc::atSecond(owner, activeTimeConfig.settledAt(), settled);
}

void NavigateTradeViewModel::landOwnShip() {
  const auto land = [](MapShipRow& ship) {
    // The destination moves into cityID and is reset to 0: a ship bound for city 5 ends with
    // cityID 5 and destCityID 0. The test keeps a ship in port from having its city overwritten.
    if (ship.isSailing()) ship.cityID = std::exchange(ship.destCityID, 0);
  };
  // The own ship is held twice, here and in the map's list, and both copies must land before the
  // screens are told to redraw.
  if (myShipInfo) land(*myShipInfo);
  for (MapShipRow& ship : tMapShipInfo) {
    if (ship.owner.isOwn()) land(ship);
  }
  changed(Topic::ships);
  changed(Topic::voyage);
}

const std::vector<MarketRow>& NavigateTradeViewModel::listGoods(int mode) {
  goodSort(tCityGoods, mode, tNavigation);
  // Prices are added or overwritten, not cleared, so goods absent from this market keep the price
  // last noted. listStore sorts by these, so call this first when the market has changed.
  for (const MarketRow& row : tCityGoods) nowPropKey[row.id] = row.price;
  return tCityGoods;
}

const std::vector<StoreRow>& NavigateTradeViewModel::listStore(int mode) {
  // Sorts the hold in place; the returned reference shows the new order after each later call too.
  sortStoreRows(tMyStore, mode, nowPropKey);
  return tMyStore;
}

}  // namespace navigateTrade
