/*
 * Offers a paid pack when the player runs short of something. `triggerGift` picks the pack by the
 * trigger, checks that it is still due, and opens an `Offer` from the callback of
 * `reqTriggerGift`. From the panel the path divides: a purchase empties the group and shows the
 * rewards, while closing the panel brings a reminder that fades out when it is dismissed. Both
 * ends remove the group, which owns the `Offer` that the callbacks point to.
 */
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/serverData.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/rewardView.hpp"
#include "gamelib/dialogs/placing.hpp"
#include "gamelib/offers/giftOffers.hpp"
#include "gamelib/purchase/giftPack.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "gamelib/requests/offers.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/userModel.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"

namespace gUI {
namespace {

constexpr int limitedWelfare = 1;
constexpr int shownPoint = 13, buyPoint = 14, declinePoint = 15;
constexpr int panelIndex = 1234, rewardIndex = 1236, reminderIndex = 1237;

struct Occasion {
  int smallType;
  const char* info;
};

// Pairs the trigger with the small type that selects the packs and with the text of the panel. The
// last return serves silver and whatever the tests above let through.
Occasion occasionOf(GiftTrigger trigger) {
  if (trigger == GiftTrigger::nobleRank) return {3, "提拔门客爵位可提升门客等级上限，门客能变得更强哦！"};
  if (trigger == GiftTrigger::battleOrder) return {5, "出战令可恢复门客出战次数，每个门客每日只能恢复一次。"};
  return {6, "银两可用于提升门客等级，还可以用来寻访赈灾以及通商！"};
}

// The limits in row 5 of `sutraConfig`. Columns 1 and 3 hold hours, fractions allowed, and are
// floored to whole seconds: 1.5 becomes 5400.
struct Terms {
  int64_t maxRoleAge, maxTriggers, lifetime;

  static Terms read() {
    const Value& row = serverData::table("sutraConfig")[5];
    return {floorToInteger(row[1].number() * timelib::hour), row[2].integer(),
            floorToInteger(row[3].number() * timelib::hour)};
  }
};

// All three limits must hold. The role's age may equal its maximum, but both counts must stay
// below theirs: with `maxTriggers` at 2, a pack triggered twice is no longer due. A pack missing
// from a map counts as 0.
bool isDue(const GiftPack& pack, const Terms& terms) {
  const auto& player = userModel::data();
  const auto countIn = [&](const std::map<int, int>& counts) {
    return counts.contains(pack.giftID) ? counts.at(pack.giftID) : 0;
  };
  return static_cast<double>(timelib::getCurTime()) - player.roleCreateTime <= terms.maxRoleAge &&
         countIn(player.triggerGiftTriNum) < terms.maxTriggers &&
         countIn(player.buyRmbGiftTimes) < pack.buyLimit;
}

Prefab piece(const char* builder) { return gFabsMgr("active.triggerGiftView.MainViewFabs").create(builder); }

// The panel, then the awards or the steward's reminder; the group goes with the last of them.
class Offer {
 public:
  Offer(Node group, const GiftPack& pack, int64_t lifetime)
      : group_(group), pack_(pack), secondsLeft_(lifetime) {}

  void showPanel(const char* info) {
    const Popup popup = openPopup({.parent = group_,
                                   .maskAlpha = 0.8,
                                   .backIndex = panelIndex,
                                   .motion = PopupOptions::Motion::none,
                                   .onClose = [this] { decline(); }});
    reportPoint(shownPoint);
    panel_ = popup.add(piece("createMainView"));
    // The background follows the name: a text 120 wide makes it 450 wide.
    panel_["_imgNameBg"].setWidth(panel_["_rtxtGiftName"].setText(pack_.name).width() + 330);
    panel_["_txtInfo"].setText(info);
    showPrice();
    showAwards();
    onClick(panel_["_btnBuy"], [this] { buy(); });
    popup.closeWith(panel_["_btnCancel"]);
    // The touch that called up the offer must not buy it.
    panel_.after(10ms, [this] { panel_["_shield"].removeSelf(); });
    showTime();
    // The timer belongs to the group and not to the panel, so the same countdown goes on in the
    // reminder. At zero it stops changing, and the time stays red.
    group_.every(1s, [this] {
      if (secondsLeft_ <= 0) return;
      --secondsLeft_;
      showTime();
    });
  }

 private:
  void reportPoint(int point) const {
    gReq::reqClientPoint(point, {gReq::vipAttachment(), concat("7:", pack_.giftID)});
  }

  void showPrice() const {
    layout::Nodes row{panel_["_imgValTip"],
                      panel_["_txtNewVal"].setText(purchase::productPriceText(pack_.payID))};
    // The old price joins the row only when `preCost` is above 0. Otherwise its group is removed
    // here, before `_gCost` is measured below.
    if (pack_.preCost > 0) {
      panel_["_imgStrike"].setWidth(panel_["_txtOldVal"].setText(purchase::priceText(pack_.preCost)).width());
      row.push_back(panel_["_gOldVal"]);
    } else {
      panel_["_gOldVal"].removeSelf();
    }
    layout::centerInX(0, pack_.preCost > 0 ? -5 : 0, row);
    // Measured last, once the row has its final texts and places.
    panel_["_imgCostBg"].setWidth(panel_["_gCost"].width() + 270);
  }

  void showAwards() const {
    const Node table = panel_["_gItems"].add(createAwardIconTable(pack_.giftFormat, {.columns = 4}));
    const Node back = panel_["_imgBg"].setHeight(table.height() + 390);
    panel_["_gDown"].setY(back.y() + back.height());
    // The background grows by the table's height and the panel rises by half of it, which keeps
    // the middle in place: a table 200 high gives a background of 590 and a y of -100.
    panel_.setY(-table.height() / 2);
  }

  void showTime() const {
    const std::string time = timelib::format(secondsLeft_);
    const bool isOver = secondsLeft_ <= 0;
    // Either handle may be dead: the reminder until `decline` has made it, the panel once its
    // pop-up has gone. The tests let one method serve both views.
    if (panel_) panel_.fill("_txtTime", time).setFillColor(isOver ? gColor::red : gColor::green);
    if (reminder_) reminder_.fill("_txtTalk", "限时特惠", isOver ? "DF320A" : "6CFF00", time);
  }

  void buy() {
    const bool hasBegun = purchase::buy({.payID = pack_.payID,
                                         .giftID = pack_.giftID,
                                         .awards = pack_.giftFormat,
                                         .onBought = group_.whileAlive([this] { showReward(); })});
    // Counts purchases that have begun, not those that are paid; the payment's end is told through
    // `onBought`.
    if (hasBegun) reportPoint(buyPoint);
  }

  // Only the children go at first: the group is still needed as the parent of the reward view, and
  // is removed when that closes.
  void showReward() const {
    group_.removeChildren();
    showRewardView(
        pack_.giftFormat,
        {.rise = 80, .narrowGap = 20, .parent = group_, .backIndex = rewardIndex, .onClose = [this] {
           group_.removeSelf();
         }});
  }

  void decline() {
    reportPoint(declinePoint);
    const Popup popup = openPopup({.parent = group_,
                                   .maskAlpha = 0.01,
                                   .backIndex = reminderIndex,
                                   .motion = PopupOptions::Motion::none,
                                   .isCentred = false,
                                   .closesOnMaskTap = true,
                                   .onClose = [this] { fadeOut(); }});
    reminder_ = popup.add(piece("createTalkView"));
    // Beside the pop-up, so that it can fade once that has gone.
    group_.add(reminder_).at(group_.contentToLocal({}));
    showTime();
  }

  void fadeOut() const {
    // Removing the group also ends this `Offer`, which it owns, so nothing may use the members
    // after that call.
    reminder_.to({.time = 200ms, .alpha = 0, .onComplete = [this] { group_.removeSelf(); }});
  }

  Node group_;
  GiftPack pack_;
  int64_t secondsLeft_;
  Prefab panel_, reminder_;
};

}  // namespace

Node triggerGift(GiftTrigger trigger, Node parentGroup) {
  const auto& player = userModel::data();
  if (player.isOpenJueWeiTiggerGift.isOff() || player.isOpenLimitWelfare.isOff()) return {};
  const Node group = addToGiven(parentGroup, newGroup());
  const Occasion occasion = occasionOf(trigger);
  const std::vector<GiftPack> packs = GiftPack::ofType(limitedWelfare, occasion.smallType);
  const Terms terms = Terms::read();
  if (!group || packs.empty() || !isDue(packs.front(), terms)) return group;
  // The pack, the terms and the occasion are captured by copy, because the callback may run after
  // this function has returned and its locals are gone.
  gReq::reqTriggerGift(packs.front().giftID, group.whileAlive([=] {
    group.own<Offer>(group, packs.front(), terms.lifetime).showPanel(occasion.info);
  }));
  return group;
}

}  // namespace gUI
