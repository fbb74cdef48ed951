/*
 * Loads the three recharge ladders, sends the claims and decides which tabs, rows and red dots are
 * shown. Entering fills the ladders first and then compares today's recharge with the gift packs.
 * A claim is written into its ladder before the tab hears of it, but the dots follow only when the
 * tab calls showClaimed. Tier indices start at 1 throughout. What must outlast a visit lies in the
 * player's Memory or in stored slots.
 */
#include "scene/active/rechargeAward/rechargeAwardViewModel.hpp"

#include <algorithm>

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/purchase/giftPack.hpp"
#include "model/applyAward.hpp"
#include "model/storeKeys.hpp"
#include "model/userModel.hpp"
#include "scene/shared/packs/packRow.hpp"
#include "tools/timelib.hpp"

namespace rechargeAward {
namespace {

// Only the "rmbGift" kinds with this smallType are searched for packs unlocked today.
constexpr int unlockedByRecharge = 4;

// Keyed by area and user together, so the same user ID in two areas has two memories.
struct Memories {
  std::map<std::pair<int64_t, int64_t>, Memory> byPlayer;
};

// Both ends of play shut.
bool isRunning(Event event) {
  // One running entry among all of the event's runs is enough; accumulativeRechargeOpen looks at
  // the first run alone.
  return std::ranges::any_of(ActivityTime::all(static_cast<int>(event)), [](const ActivityTime& run) {
    return run.phase(ActivityTime::playWithinEnds) == ActivityTime::Phase::running;
  });
}

using userModel::GiftsShown;
const storageData::Slot<GiftsShown> hiddenGiftsShown{storageData::tUserPerData, {"tHideRmbGiftTrigger"}};
const storageData::Slot<GiftsShown> announcedGifts{storageData::tUserPerData,
                                                   {"tRechargeHideRmbGiftTrigger"}};

// Relies on dayRecharge being current, which mapEntered sees to. A pack at 60 is unlocked by a
// recharge of exactly 60, but the start and end times themselves are outside its period.
std::vector<GiftPack> packsUnlockedToday() {
  const PlayerData& player = userModel::data();
  const int64_t now = timelib::getCurTime();
  std::vector<GiftPack> unlocked;
  for (const Value& kind : serverData::table("rmbGift")[1]["smallTypeDetail"]) {
    if (kind["smallType"] != unlockedByRecharge) continue;
    for (const GiftPack& pack : kind["detail"].rows<GiftPack>()) {
      const bool isInStock = packs::purchasesLeft(packs::Kind::plain, pack) > 0;
      if (pack.startTime < now && now < pack.endTime && player.dayRecharge >= pack.unLockMoney && isInStock)
        unlocked.push_back(pack);
    }
  }
  return unlocked;
}

}  // namespace

std::optional<ActivityTime> firstRun(Event event) { return ActivityTime::first(static_cast<int>(event)); }

// The first access creates a Memory with the default values. The key is read anew on each call, so
// a reference kept across a change of player would still point to the former one.
Memory& memory() {
  return state<Memories>().byPlayer[{runtimeData::data().areaType, userModel::data().userID}];
}

// Not a pure test: each call outside a run sets the news flag again.
bool checkRechargeRebateOpen() {
  if (isRunning(Event::rebate)) return true;
  // The next run's items are news again.
  rebateItemsNews.set(1);
  return false;
}

bool checkDayRechargeOpen() { return isRunning(Event::daily); }

bool accumulativeRechargeOpen() {
  const auto run = firstRun(Event::accumulative);
  return run && run->phase(ActivityTime::playThroughEnd) == ActivityTime::Phase::running;
}

// A running accumulative event does not open the scene by itself.
bool RechargeAwardViewModel::getIsOpen(int) const {
  return checkRechargeRebateOpen() || checkDayRechargeOpen();
}

NoticeGoto RechargeAwardViewModel::getIsNoticeGoto(int tab) const {
  if (tab == dailyTab) return checkDayRechargeOpen();
  if (tab == rebateTab) return checkRechargeRebateOpen();
  return tab == accumulativeTab && accumulativeRechargeOpen();
}

// The screen is entered only after both the answer and the product list have arrived. Without
// "gotoTab" in the parameters, a link kept from before stays as it is.
void RechargeAwardViewModel::reqEnter(const SceneParams& params, Reply enter) {
  request("090001", {}, [this, params, enter](const Value& reply) {
    runtimeData::setProductList(keepingAlive([this, params, enter, reply] {
      if (params.values.has("gotoTab")) {
        memory().gotoTab = params["gotoTab"].asInt();
        memory().gotoNumItem = params["gotoNumItem"].integer();
      }
      mapEntered(reply);
      // Must follow mapEntered, which sets the dayRecharge that the packs are compared with.
      getTriggerList();
      enter();
    }));
  });
}

void RechargeAwardViewModel::mapEntered(const Value& reply) {
  rebate = Ladder::from("activityRecharge", reply["info"]);
  daily = Ladder::from("activityDayRecharge", reply["day"]);
  accumulative = Ladder::from("accumulativeRechargeConfig", reply["totalCharge"]);
  userModel::data().dayRecharge = daily.progress;
}

// The threshold, not the index, identifies the tier to the server. It is added to the claimed list
// before done runs, so the tab's callback already sees the new state when it looks for the next
// row.
void RechargeAwardViewModel::claim(Ladder& ladder, const char* code, const char* field, int64_t threshold,
                                   Callback done) {
  request(code, {{field, threshold}}, [&ladder, threshold, done](const Value& reply) {
    // A rebate in gold comes as one bare entry.
    const Value& reward = reply["reward"];
    // Item 1 tells the two shapes apart: a plain value there means a single entry, a table means a
    // list. An empty reward is read as a list.
    const bool isOneEntry = reward.has(1) && !reward[1].isTable();
    ladder.claimed.push_back(threshold);
    userModel::award(isOneEntry ? Awards{Award::from(reward)} : Award::listFrom(reward));
    done();
  });
}

void RechargeAwardViewModel::reqRechargeAward(int64_t rmb, Callback done) {
  claim(daily, "090801", "rmb", rmb, done);
}

void RechargeAwardViewModel::reqRechargeRebateGetAward(int64_t rmb, Callback done) {
  claim(rebate, "090901", "rmb", rmb, done);
}

void RechargeAwardViewModel::reqAccumulativeRechargeAward(int64_t day, Callback done) {
  claim(accumulative, "091400", "day", day, done);
}

std::vector<int> RechargeAwardViewModel::getOpenActiveIndexs() const {
  const bool isOpen = checkDayRechargeOpen();
  std::vector<int> indices;
  for (int index = 1; index <= daily.size(); ++index) {
    // Outside the event only the tiers marked isDaily remain.
    if (isOpen || daily.at(index).isDaily) indices.push_back(index);
  }
  return indices;
}

bool RechargeAwardViewModel::isDailyShown(int index) const {
  // The test for index 1 comes first, so isClaimed is not asked about a tier 0.
  return index == 1 || !daily.at(index).isChained || daily.isClaimed(index - 1);
}

bool RechargeAwardViewModel::isFollowOn(int index) const {
  const auto firstChained = std::ranges::find(rebate.tiers, true, &Tier::isChained);
  // The iterator distance counts from 0, hence the 1. If tiers 2 and 3 are chained, the first is
  // at distance 1, which gives 2: tier 2 is no follow-on, tier 3 is.
  return rebate.at(index).isChained && firstChained - rebate.tiers.begin() + 1 < index;
}

bool RechargeAwardViewModel::isRebateShown(int index) const {
  return !isFollowOn(index) || rebate.isClaimed(index) || rebate.isClaimed(index - 1);
}

// One bare gold tier makes the whole ladder gold. An empty ladder also gives false, since all_of
// holds for an empty range.
bool RechargeAwardViewModel::getIsNewTotalRecharge() const {
  const auto isOnlyGold = [](const Tier& tier) {
    return tier.awards.size() == 1 && tier.awards[0].id == playerValue::gold;
  };
  return std::ranges::none_of(rebate.tiers, &Tier::isBareGold) &&
         !std::ranges::all_of(rebate.tiers, isOnlyGold);
}

// Gives the first reached tier not yet claimed, or else the one after the last reached. With days
// 1, 3, 7 and a progress of 3, it gives 2 when only the first is claimed, and 3 when both are.
int RechargeAwardViewModel::getScrollLayer() const {
  if (accumulative.progress == 0) return 1;
  int last = 1;
  for (int index = 1; index <= accumulative.size(); ++index) {
    if (accumulative.at(index).threshold > accumulative.progress) continue;
    if (!accumulative.isClaimed(index)) return index;
    last = index;
  }
  return last < accumulative.size() ? last + 1 : last;
}

bool RechargeAwardViewModel::isTabRed(int tab) const {
  if (tab == dailyTab) return daily.hasClaimable();
  // The open check comes first, so no item index is recorded while the rebate is closed.
  if (tab == rebateTab) return checkRechargeRebateOpen() && (havePropShowRed() != 0 || rebate.hasClaimable());
  return accumulative.progress != 0 && accumulativeRechargeOpen() && accumulative.hasClaimable();
}

// The loop does not stop at a match, so the last unchained tier with an item is kept. Once the
// news flag is cleared, the remembered index is returned until markPropNewsSeen resets it.
int RechargeAwardViewModel::havePropShowRed() const {
  const auto isItem = [](const Award& award) { return award.kind != Award::Kind::player; };
  if (rebateItemsNews.get() == 1) {
    for (int index = 1; index <= rebate.size(); ++index) {
      const Tier& tier = rebate.at(index);
      if (!tier.isChained && std::ranges::any_of(tier.awards, isItem)) memory().showPropIndex = index;
    }
  }
  return memory().showPropIndex;
}

void RechargeAwardViewModel::showClaimed() { changed(); }

// The news flag must be 0 by now, or the next dot check would find the item again; RebateTab
// clears it on opening.
void RechargeAwardViewModel::markPropNewsSeen() {
  memory().showPropIndex = 0;
  changed();
}

// Each pack is announced once a day, so a second entry on the same day leaves iMaxCondition at 0
// unless a further pack was unlocked. For new packs at 30 and 98 it becomes 98.
void RechargeAwardViewModel::getTriggerList() {
  GiftsShown announced = announcedGifts.get();
  // A list from another day is replaced by an empty one dated now.
  if (!announced.isOfToday()) announced = {timelib::getCurTime(), {}};
  const GiftsShown hidden = hiddenGiftsShown.get();
  iMaxCondition = 0;
  for (const GiftPack& pack : packsUnlockedToday()) {
    if (announced.listsToday(pack.giftID) || hidden.listsToday(pack.giftID)) continue;
    announced.giftIDs.push_back(pack.giftID);
    iMaxCondition = std::max(iMaxCondition, pack.unLockMoney);
  }
  announcedGifts.set(announced);
}

}  // namespace rechargeAward
