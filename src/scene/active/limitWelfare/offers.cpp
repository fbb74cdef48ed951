/*
 * Works out which packs this player may buy now, and keeps the stored records behind the tabs'
 * dots and the daily reveals. `Offers::now` reads two config tables, filters each pack by its
 * window and its kind, then prunes the dot records and announces the offers in them. The result is
 * a snapshot: a later recharge, trigger or expiry shows only in a new call. The trigger stamps and
 * the day's recharge must already be in the player data.
 */
#include "scene/active/limitWelfare/offers.hpp"

#include <algorithm>

#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/storeKeys.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace limitWelfare {
namespace {

const Registered<serverData::Schema> schema{
    "limitWelfareConfig",
    {.id = "9500",
     .fields = {"giftType",
                {"detail",
                 {"giftID", "payID", "name", "giftFormat", "buyLimit", "startTime", "endTime", "preCost",
                  "curCost", "isRmbGift", "vipLimit"}}}}};

// Both lists, in the area's store, are kept alike.
const storageData::Slot<userModel::GiftsShown> revealLists[] = {
    {storageData::tUserAreaData, {"tHideRmbGiftTrigger"}},
    {storageData::tUserAreaData, {"tRechargeHideRmbGiftTrigger"}}};

// Both ends are exclusive: a window of 100 to 200 is on offer from 101 to 199.
bool isOnOffer(const GiftPack& pack, int64_t now) { return pack.startTime < now && now < pack.endTime; }

// The window comes from the player's stamp for this gift, not from the table, whose start and end
// are overwritten. Without a stamp the pack has not been triggered and stays out. The hours may be
// fractional, so the end is floored to a whole number.
bool openTriggered(Offer& offer, int64_t now) {
  const PlayerData& player = userModel::data();
  const auto stamp = player.triggerGiftStamp.find(offer.giftID);
  if (!player.isOpenJueWeiTiggerGift.isOn() || stamp == player.triggerGiftStamp.end()) return false;
  const double hours = serverData::table("sutraConfig")[5][3].number();
  offer.startTime = stamp->second;
  offer.endTime = floorToInteger(stamp->second + hours * timelib::hour);
  offer.isTriggerGift = true;
  return isOnOffer(offer, now);
}

// A timed pack's `smallType`: three of them open with a trigger.
enum class TimedKind {
  timed = 1,
  triggered = 3,
  unlockedByRecharge = 4,
  triggeredSecond = 5,
  triggeredThird = 6
};

// Takes the offer by value, since two of the branches change its window before it is stored. A
// `smallType` that the enum does not list falls to the last branch and is dropped.
void addTimed(Offers& offers, TimedKind kind, Offer offer, int64_t now) {
  if (kind == TimedKind::unlockedByRecharge) {
    if (!isOnOffer(offer, now) || offer.unLockMoney > userModel::data().dayRecharge) return;
    offers.iMaxCondition = std::max(offers.iMaxCondition, offer.unLockMoney);
    // The pack qualified by the day's recharge, so its end is cut to `get24Sec(now)` if the
    // table's end lies later. The dot record's key holds this end, so a new cut-off makes the same
    // pack news again.
    offer.endTime = std::min(offer.endTime, timelib::get24Sec(now));
  } else if (kind == TimedKind::triggered || kind == TimedKind::triggeredSecond ||
             kind == TimedKind::triggeredThird) {
    if (!openTriggered(offer, now)) return;
  } else if (kind != TimedKind::timed || !isOnOffer(offer, now)) {
    return;
  }
  offers.all.push_back(offer);
}

void forgetEnded(Value& record, int64_t now) {
  Value kept = Value::record();
  for (const auto& [key, value] : record.fields()) {
    if (!value.isNumber() || value.integer() > now) kept.set(key, value);
  }
  // One field left means that only `isRed` survived, so the dot goes out with the last running
  // offer. An empty record gets its `isRed` here too. For example, `isRed` true and one end time
  // of 100 become just `isRed` false at 100.
  record = kept.size() > 1 ? kept : Value{{"isRed", false}};
}

void announce(const Offer& offer) {
  Value& record = redRecord(offer.tab);
  // Gift id and end time together form the key, so a gift that returns with another window counts
  // as new, while a known one leaves `isRed` as it is.
  const std::string key = concat(offer.giftID, offer.endTime);
  if (record.has(key)) return;
  record.set(key, offer.endTime);
  record.set("isRed", true);
}

// Tuples compare from the left, so being sold out outweighs the group: a sold-out pack of group 1
// follows an available one of group 5. Among timed packs, `addType` 1 to 3 is its own group, 0
// becomes 4 and anything else 5. Only hidden packs are ordered further, by the recharge they need.
std::tuple<bool, int, int64_t> placeOf(const Offer& offer) {
  const int type = offer.addType;
  const int group = offer.tab != Tab::timed ? 0 : type >= 1 && type <= hiddenGroup ? type : type == 0 ? 4 : 5;
  return {offer.purchasesLeft() == 0, group, group == hiddenGroup ? offer.unLockMoney : 0};
}

}  // namespace

bool Offer::isFreeToTake() const {
  return isFree() && purchasesLeft() > 0 && vipLimit <= userModel::data().vipLV;
}

Offers Offers::now() {
  const int64_t now = timelib::getCurTime();
  Offers offers;
  for (const Value& group : serverData::table("rmbGift")) {
    if (group["giftType"] != 1) continue;
    for (const Value& kind : group["smallTypeDetail"]) {
      for (const Value& row : kind["detail"])
        addTimed(offers, TimedKind{kind["smallType"].asInt()}, {GiftPack::from(row)}, now);
    }
  }
  for (const Value& group : serverData::table("limitWelfareConfig")) {
    if (group["giftType"] != 1 && group["giftType"] != 2) continue;
    for (const GiftPack& pack : group["detail"].rows<GiftPack>()) {
      if (isOnOffer(pack, now))
        offers.all.push_back({pack, group["giftType"] == 1 ? Tab::weekly : Tab::monthly});
    }
  }
  for (const Tab tab : allTabs) forgetEnded(redRecord(tab), now);
  for (const Offer& offer : offers.all) announce(offer);
  return offers;
}

bool Offers::isOpen(Tab tab) const { return std::ranges::find(all, tab, &Offer::tab) != all.end(); }

std::vector<Offer> Offers::sorted(Tab tab) const {
  // Sorts a copy, so `all` keeps the tables' order.
  std::vector<Offer> listed = all;
  std::erase_if(listed, [tab](const Offer& offer) { return offer.tab != tab; });
  tablelib::bubbleSort(listed, [](const Offer& a, const Offer& b) { return placeOf(a) < placeOf(b); });
  return listed;
}

Value& redRecord(Tab tab) {
  return storageData::data().slot("limitWelfareRed").slot(userModel::areaPlayerKey()).slot(numberOf(tab));
}

void forgetEarlierReveals() {
  for (const auto& list : revealLists) {
    if (!list.get().isOfToday()) list.set({timelib::getCurTime(), {}});
  }
}

bool reveal(int giftID) {
  // The first list answers for both, which works because each reveal is written to both. The day
  // is not checked here: `forgetEarlierReveals` has to empty old lists beforehand.
  const userModel::GiftsShown shownHere = revealLists[0].get();
  if (std::ranges::find(shownHere.giftIDs, giftID) != shownHere.giftIDs.end()) return false;
  for (const auto& list : revealLists) {
    userModel::GiftsShown shown = list.get();
    shown.giftIDs.push_back(giftID);
    list.set(shown);
  }
  return true;
}

}  // namespace limitWelfare
