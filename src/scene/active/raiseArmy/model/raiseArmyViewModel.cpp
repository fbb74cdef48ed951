/*
 * Keeps the state of the one theme that has been entered and answers the screens' questions from
 * it. `initBaseConfig` rebuilds the configured part from the server tables, then the request
 * answers fill in ranks, powers and counts on top of it. Rows, attack reach, award states and
 * hints are worked out from those fields on each call, so a screen sees a change by asking again.
 * The queries about open themes and red dots use none of that state and also work before a theme
 * is entered.
 */
#include "scene/active/raiseArmy/model/raiseArmyViewModel.hpp"

#include <algorithm>

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/player/redPoint.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/minutes.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace raiseArmy {
namespace {

const storageData::Slot<RecentQueries> recentQueries{storageData::tYaMenAndMarriage, {"raiseArmy"}};

// Takes the last tier as the widest one, so the table's tiers must run from the best places to the
// worst. 0 without tiers.
int lastMax(const AwardTiers& tiers) { return tiers.empty() ? 0 : tiers.back().max; }

AwardTiers tiersOf(const char* table, int64_t areaID) {
  AwardTiers tiers;
  for (const Value& row : serverData::table(table)[areaID]["rankDetail"])
    tiers.push_back(AwardTier::from(row));
  return tiers;
}

}  // namespace

RequestScope RaiseArmyViewModel::scope() const {
  return {.areaID = iAreaID, .areaType = runtimeData::data().areaType, .isByUserID = true};
}

std::vector<ActivityTime> RaiseArmyViewModel::getAllOpenActive() {
  std::vector<ActivityTime> open;
  const int64_t now = timelib::getCurTime();
  for (const ActivityTime& time : ActivityTime::all(activityBigID)) {
    // An open run whose small type has no theme here is left out, so later lookups by theme find
    // one.
    if (themeOf(time.smallType) && time.isOpenAt(now)) open.push_back(time);
  }
  return open;
}

bool RaiseArmyViewModel::getIsOpen(int tab) const {
  const std::vector<ActivityTime> open = getAllOpenActive();
  // Tab 0 stands for the entry as a whole: one open theme is enough. Other tabs must name a known
  // theme that is itself open.
  if (tab == 0) return !open.empty();
  const std::optional<Theme> theme = themeOfTab(tab);
  return theme &&
         std::ranges::any_of(open, [&](const ActivityTime& t) { return t.smallType == theme->smallID; });
}

bool RaiseArmyViewModel::isShowSingleRed(int smallType) {
  const std::optional<ActivityTime> time = ActivityTime::last(activityBigID, smallType);
  if (!time) return false;
  return gUI::getRedDate({.sName = concat("raiseArmy_", smallType), .isActive = true, .tTimeData = *time})
      .isRaised();
}

bool RaiseArmyViewModel::isShowOutSideRed(int) const {
  bool isRaised = false;
  // Every theme is asked, so that each record is brought up to date.
  for (const ActivityTime& time : getAllOpenActive()) isRaised = isShowSingleRed(time.smallType) || isRaised;
  return isRaised;
}

void RaiseArmyViewModel::initListData() {
  for (const ActivityTime& time : getAllOpenActive()) tActiveConfig.push_back(time);
  tablelib::bubbleSort(tActiveConfig,
                       [](const ActivityTime& a, const ActivityTime& b) { return a.aStart < b.aStart; });
}

// Must run before the theme's entry request: that request sends the join state found here, and
// `mapInit` fills in counts only for generals already in `tArmy`.
void RaiseArmyViewModel::initBaseConfig(int smallType) {
  iActiveType = smallType;
  tCurActiveConfig = ActivityTime::last(activityBigID, smallType).value_or(ActivityTime{});
  const Value& area = serverData::table("multiAreaConfig")[smallType];
  iAreaID = area["areaID"].integer();
  for (const Value& row : serverData::table("propActive")[activityBigID]["propDetail"]) {
    if (row["smallType"] == smallType) iJoinPropID = row["prop1"].asInt();
  }
  // An area without a ladder or join awards must not show those of the theme entered before.
  iMissionConfig.clear();
  iMissionConfig.addStages(serverData::table("raiseArmyMissionConfig")[iAreaID]["areaDetail"]);
  multiPerRankAward = tiersOf("multiPerRankAward", iAreaID);
  multiAreaRankAward = tiersOf("multiAreaRankAward", iAreaID);
  const Value& join = serverData::table("multiJoinRankAward")[iAreaID];
  tJoinConfig.clear();
  // Without a row `tJoinConfig` stays empty, and `checkInRankByRankType` then never offers the
  // join award.
  if (join.isPresent()) tJoinConfig = tiersOf("multiJoinRankAward", iAreaID);
  // Needs `iJoinPropID` from the loop above.
  isHaveJoinProp();
  tJoinArea = area["areaList"].integers();
  for (const Value& row : serverData::table("raiseArmyGeneralConfig")[iAreaID]["areaDetail"]) {
    const int id = row["generalID"].asInt();
    // The count starts at 0; the player's own number comes with the entry answer.
    tArmy[id] = {id, pieceName(id), row["generalAdd"].integer(), 0};
  }
  sActiveName = themeOf(smallType) ? themeOf(smallType)->statName : "";
  const Value& base = serverData::table("raiseArmyBaseConfig");
  iStopMultiRecruitTime = minutesFrom(base[1]);
  iOneRecruitCD = ActivityTime::secondsFrom(base[2]);
  iMultiRecruitCD = ActivityTime::secondsFrom(base[3]);
  iRecruitCost = base[4].integer();
  iOneKeyPaoStopTime = minutesFrom(base[5]);
  const int64_t now = timelib::getCurTime();
  tShopGiftConfig.clear();
  for (const GiftPack& pack : GiftPack::ofType(10, smallType)) {
    // Both bounds are exclusive, and the clock is read once on entry: a pack that ends while the
    // theme is open stays listed until the next set-up.
    if (pack.startTime < now && now < pack.endTime) tShopGiftConfig.push_back(pack);
  }
  sortGiftInfo();
  // What one theme's answers set must not show in the next one entered in the same visit.
  tAwardState = {};
  // The server rank and power need this reset most: `takeAreaRanks` writes them only when the own
  // server is among the rows, so the last theme's place would otherwise stay.
  ownRank = Rank::from("10000+");
  areaRank = Rank::from("100+");
  iMyAreaPower = 0;
  mvp = {};
}

// Shares ownership with the existing owners, so the model must already be held by a `shared_ptr`;
// calling this on a plain local instance fails.
std::shared_ptr<RaiseArmyViewModel> RaiseArmyViewModel::handle() {
  return std::static_pointer_cast<RaiseArmyViewModel>(shared_from_this());
}

// An absent entry counts as not yet shown. The first call stores false, which makes the following
// ones return false until `forgetDetailsShown` empties the map.
bool RaiseArmyViewModel::takeFirstDetails(int smallType) {
  const auto seen = tShowXQ.find(smallType);
  if (seen != tShowXQ.end() && !seen->second) return false;
  tShowXQ[smallType] = false;
  return true;
}

// Stores its result instead of returning it. The field is a snapshot, so a join prop gained later
// counts only after another call.
void RaiseArmyViewModel::isHaveJoinProp() { iHaveJoinProp = userModel::propNumber(iJoinPropID) >= 1; }

std::vector<RuleRow> RaiseArmyViewModel::ruleExtract() const {
  const Prop* special = userModel::prop(iSpecialPaoPropID);
  return ruleRows(iActiveType, sActiveName, special ? special->name : "", attackRank);
}

Reach RaiseArmyViewModel::isCanAttack(const Rank& target) const {
  return attackReach(attackRank, iRankLength, ownRank, target);
}

// The own row is built from the model's fields, because recruiting, hits and bought packs raise
// `iMyArmyPower` between answers while `tRankPersonal` stays as last received.
std::vector<PersonalRankRow> RaiseArmyViewModel::getMainPersonalRows() {
  const PersonalRankRow own{PlayerKey::own(), userModel::data().nickName, iMyArmyPower, iCurRates, ownRank};
  return mainPersonalRows(tRankPersonal, {own, iHaveJoinProp});
}

std::vector<AreaRankRow> RaiseArmyViewModel::getMainAreaRows() {
  return mainAreaRows(tRankArea, {runtimeData::data().areaType, iMyAreaPower, {}, areaRank}, iHaveJoinProp);
}

// Relies on `takeAreaRanks` having ordered the list, so that the leader is in front. -999 means
// that there is no leader: an empty list or a first row with area 0.
int64_t RaiseArmyViewModel::getWinAreaType() const {
  return tRankArea.empty() || tRankArea.front().area == 0 ? -999 : tRankArea.front().area;
}

std::pair<std::string, std::string> RaiseArmyViewModel::getTextHint(int kind) const {
  return spectatorHint(kind, getWinAreaType());
}

// Sums count times configured power: 3 generals of power 100 and 2 of power 50 give 400. Generals
// that the theme does not configure add nothing.
int64_t RaiseArmyViewModel::getArmyPower(const std::vector<GeneralCount>& rows) const {
  int64_t power = 0;
  for (const GeneralCount& row : rows) {
    const auto found = tArmy.find(row.id);
    if (found != tArmy.end()) power = mathlib::added(power, mathlib::scaled(row.count, found->second.power));
  }
  return power;
}

// 0 once the award is claimed, else 1. The range check guards the array index; a kind outside 1 to
// 3 counts as unclaimed.
int RaiseArmyViewModel::rankState(int, int kind, const Rank&) const {
  return kind >= 1 && kind <= 3 && tAwardState[kind - 1] ? 0 : 1;
}

// 1 when the award can be claimed now, 2 when it cannot, whether it is already claimed or out of
// reach. `reqRankAward` depends on both cases giving 2.
int RaiseArmyViewModel::checkInRankByRankType(int, int kind, const Rank&) const {
  if (rankState(0, kind) != 1) return 2;
  const auto within = [](const Rank& rank, const AwardTiers& tiers) {
    // The last place still counts: with a last tier up to 100, place 100 is within and 101 is not.
    // A rank that is no number never is.
    return !tiers.empty() && rank.isNumber() && rank.place() <= lastMax(tiers);
  };
  switch (AwardKind(kind)) {
    case AwardKind::personal: return within(ownRank, multiPerRankAward) ? 1 : 2;
    case AwardKind::area: return within(areaRank, multiAreaRankAward) ? 1 : 2;
    // Judged by the server's place, but the player must also hold a numbered rank of their own.
    case AwardKind::join: return within(areaRank, tJoinConfig) && ownRank.isNumber() ? 1 : 2;
  }
  // Reached by kinds outside the enum, which `rankState` lets through as unclaimed.
  return 2;
}

void RaiseArmyViewModel::sortGiftInfo() { sortGifts(tShopGiftConfig, getLimitNum); }

// Books only army pieces that the theme knows; other awards are skipped. Count and army power rise
// together, since the power is not recomputed from the counts: 5 pieces of power 20 add 100. The
// topic is announced even if nothing matched.
void RaiseArmyViewModel::addAward(const Awards& awards) {
  for (const Award& award : awards) {
    if (award.kind != Award::Kind::armyProp) continue;
    const auto found = tArmy.find(award.id);
    if (found == tArmy.end()) continue;
    found->second.count = mathlib::added(found->second.count, award.amount);
    iMyArmyPower = mathlib::added(iMyArmyPower, mathlib::scaled(award.amount, found->second.power));
  }
  changed(Topic::army);
}

// A gift that was never bought has no entry and counts as 0.
int RaiseArmyViewModel::getLimitNum(int giftID) {
  const auto& bought = userModel::data().buyRmbGiftTimes;
  const auto found = bought.find(giftID);
  return found == bought.end() ? 0 : found->second;
}

std::vector<RecentQuery> RaiseArmyViewModel::getSaveData() const {
  return recentQueries.get().of(RecentQueries::keyOf(userModel::data().userID, tCurActiveConfig.smallType));
}

void RaiseArmyViewModel::saveStorageDataNumber(const std::string& number, const std::string& name,
                                               int64_t area) const {
  // A copy is changed, so nothing is kept until it is set back below. The key joins player and
  // theme, which keeps accounts on one device apart.
  RecentQueries queries = recentQueries.get();
  queries.save(RecentQueries::keyOf(userModel::data().userID, tCurActiveConfig.smallType),
               {number, name, area}, tCurActiveConfig.iEnd);
  recentQueries.set(queries);
}

// The ladder holds configuration only, so the player's current mission and growth are passed in
// with each call.
std::vector<MissionRow> RaiseArmyViewModel::getEndMission(int missionID, int count, bool isInclusive) const {
  return iMissionConfig.getEndMission(missionID, count, isInclusive, iMissionID, iIncrease);
}

std::vector<MissionRow> RaiseArmyViewModel::getPreMission(int missionID, int count) const {
  return iMissionConfig.getPreMission(missionID, count, iMissionID, iIncrease);
}

}  // namespace raiseArmy
