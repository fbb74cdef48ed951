/*
 * Turns the server's enter reply into player data and a list of current offers, decides which tabs
 * show a dot, and buys packs with gold. Entering is a chain: the request, the product list,
 * `mapEntered`, then the caller's `enter`, so the screen opens with its data in place. Tab news
 * are gathered in `withNews_`, and `hasDot` stops reading them once the tab is in `opened_`.
 */
#include "scene/active/limitWelfare/limitWelfareViewModel.hpp"

#include <algorithm>

#include "data/logServerUtil.hpp"
#include "gamelib/config/products.hpp"
#include "model/applyAward.hpp"
#include "model/storeKeys.hpp"
#include "model/userModel.hpp"

namespace limitWelfare {
namespace {

template <class Number>
void readByGift(std::map<int, Number>& numbers, const Value& rows) {
  numbers.clear();
  for (const Value& row : rows) numbers[row[1].asInt()] = static_cast<Number>(row[2].integer());
}

}  // namespace

void LimitWelfareViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("990400", {}, [this, enter](const Value& reply) {
    runtimeData::setProductList(keepingAlive([this, enter, reply] {
      mapEntered(reply);
      enter();
    }));
  });
}

// Builds the offers afresh instead of reading `offers`, so it can answer before `mapEntered` has
// run. Each call also updates the stored dot records.
bool LimitWelfareViewModel::getIsOpen(int) const { return !Offers::now().all.empty(); }

NoticeGoto LimitWelfareViewModel::getIsNoticeGoto(int tab) const { return Offers::now().isOpen(Tab{tab}); }

void LimitWelfareViewModel::mapEntered(const Value& reply) {
  week_ = {reply["time"][1].integer(), reply["free"][1] == 1};
  month_ = {reply["time"][2].integer(), reply["free"][2] == 1};
  PlayerData& player = userModel::data();
  readByGift(player.weekGiftTimes, reply["week"]);
  readByGift(player.monthGiftTimes, reply["month"]);
  readByGift(player.triggerGiftStamp, reply["triggerGiftStamp"]);
  player.dayRecharge = reply["dayRecharge"][1].integer(player.dayRecharge);
  forgetEarlierReveals();
  // Must come after the player's fields are filled: `Offers::now` reads the trigger stamps and the
  // day's recharge from them.
  offers = Offers::now();
}

bool LimitWelfareViewModel::takeNews(Tab tab) const {
  const Period& period = tab == Tab::weekly ? week_ : month_;
  const bool hasNewOffer = userModel::offerNews.get(numberOf(tab));
  userModel::OfferResets resets = userModel::offerResets.get();
  userModel::offerResets.set(resets);
  int64_t& shownReset = tab == Tab::weekly ? resets.weekly : resets.monthly;
  // With a shown reset of 100 and a period reset of 200 this is news, and 200 is stored. The next
  // call finds 200 >= 200 and gives false, unless a free pack or a new offer still speaks for the
  // tab.
  if (shownReset >= period.timeReset && !period.hasFreePack && !hasNewOffer) return false;
  shownReset = period.timeReset;
  userModel::offerResets.set(resets);
  return true;
}

void LimitWelfareViewModel::takeTabNews() {
  for (const Tab tab : {Tab::weekly, Tab::monthly}) {
    if (takeNews(tab)) withNews_.insert(tab);
  }
}

void LimitWelfareViewModel::openTab(Tab tab) {
  userModel::offerNews.set(numberOf(tab), false);
  opened_.insert(tab);
  changed();
}

bool LimitWelfareViewModel::hasDot(Tab tab) const {
  if (!opened_.contains(tab)) return withNews_.contains(tab);
  return std::ranges::any_of(offers.sorted(tab), &Offer::isFreeToTake);
}

void LimitWelfareViewModel::reqBuyUseGold(const Offer& offer, Callback done) {
  // The handler holds its own copy of the offer, because the caller's reference need not last
  // until the reply.
  request("990403", {{"giftID", offer.giftID}, {"giftType", offer.kind()}},
          [this, offer, done](const Value& reply) {
            userModel::award(offer.giftFormat);
            int64_t& gold = userModel::data().gold;
            // The balance from the reply is written after the award, so it has the last word on
            // the player's gold.
            gold = reply["info"][1].integer(gold);
            userModel::GiftPurchase bought{.giftID = offer.giftID, .sType = static_cast<int>(offer.kind())};
            if (reply["info"].has(2)) bought.num = reply["info"][2].asInt();
            userModel::setRmbGiftBuyNum(bought);
            changed();
            done();
            logServerUtil::logGoldSpent(offer.curCost);
          });
}

}  // namespace limitWelfare
