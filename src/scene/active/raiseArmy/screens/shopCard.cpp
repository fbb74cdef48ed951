/*
 * Builds the card of one pack and carries out its sale. The constructor fills in the awards, binds
 * the texts and sets up the button; a tap runs buy(), which refuses with a toast or hands the
 * purchase over with callbacks for what follows. Once bought, the awards are credited to the model
 * and celebrate() flies the icons off the card. The count bought is read anew on each update and
 * tap, while the end of sale is measured against the moment the card was built.
 */
#include "scene/active/raiseArmy/screens/shopCard.hpp"

#include <cmath>

#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "model/userModel.hpp"
#include "scene/shared/packs/flyOut.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace raiseArmy {
namespace {

constexpr int columns = 4, unlimited = -1, buyButtonArt = 154;

}  // namespace

// The first reason that holds wins, so a closed shop hides the rest. An end equal to builtAt is
// already too late. With a limit of 3 a third purchase passes and a fourth (bought = 3) is
// refused, while -1 skips the limit.
const char* whyNotForSale(const GiftPack& pack, bool isShopOpen, int64_t builtAt, int bought, int vipLV) {
  if (!isShopOpen) return "礼包已过期，请关注活动时间。";
  if (pack.endTime <= builtAt) return "特惠礼包已过期！";
  if (pack.buyLimit != unlimited && bought >= pack.buyLimit) return "该礼包购买次数已达上限！";
  if (pack.vipLimit > vipLV) return "未达到购买要求！";
  return nullptr;
}

double ShopCard::heightOf(const GiftPack& pack) {
  // A pack with no awards still gets one row. Three rows give the base height plus two steps, as
  // the base covers the first.
  const int rows = std::max(gUI::awardRowCount(pack.giftFormat, columns), 1);
  return fabs().number("shopCardBaseHeight") + (rows - 1) * fabs().number("shopCardRowStep");
}

ShopCard::ShopCard(Prefab card, GiftPack pack, Host host)
    : card_(card), pack_(std::move(pack)), host_(std::move(host)), builtAt_(timelib::getCurTime()) {
  icons_ = card_["_gAward"].add(gUI::createAwardRows(pack_.giftFormat, {.columns = columns,
                                                                        .step = 155,
                                                                        .rowStep = 145,
                                                                        .scale = 1,
                                                                        .gap = std::nullopt,
                                                                        .fillsLastRow = true,
                                                                        .hasGlow = true}));
  const bool isLimited = pack_.buyLimit >= 0;
  // Without a limit line the price moves into its place.
  if (!isLimited) card_["_txtPrice"].setY(card_["_txtLimit"].y());
  // The purchase hooks, not the model, tell when the count bought changes.
  const bool isSaleOver = pack_.endTime < builtAt_;
  card_.bind(
      {{"packName", [this] { return pack_.name; }},
       {"price", [this] { return purchase::productPriceText(pack_.payID); }},
       {"hasVip", [this] { return pack_.vipLimit != 0; }},
       {"isLimited", [isLimited] { return isLimited; }},
       {"isOnSale", [isLimited, isSaleOver] { return isLimited && !isSaleOver; }},
       {"isSaleOver", [isLimited, isSaleOver] { return isLimited && isSaleOver; }},
       {"packsLeft", [this] { return packsLeft(pack_, RaiseArmyViewModel::getLimitNum(pack_.giftID)); }}});

  gUI::createNumImg({.num = pack_.vipLimit, .imgType = 36, .parent = card_["_gVipNum"]});

  const CommonButton button = gUI::createCommonButton(
      {.text = "立即购买", .width = 168, .height = 75, .parent = card_["_gBuy"], .btnType = buyButtonArt});
  button.onRelease([this] { buy(); });
}

void ShopCard::buy() const {
  gMusic::playEffect("button");
  const int bought = RaiseArmyViewModel::getLimitNum(pack_.giftID);
  if (const char* reason =
          whyNotForSale(pack_, host_.isShopOpen(), builtAt_, bought, userModel::data().vipLV)) {
    gUI::toast(reason);
    return;
  }
  // The shared handle keeps the model for the length of the purchase, even if the shop closes
  // meanwhile.
  const std::shared_ptr<RaiseArmyViewModel> model = host_.model.handle();
  const Callback show = card_.whileAlive([this] { celebrate(); });
  purchase::buy({.payID = pack_.payID,
                 .giftID = pack_.giftID,
                 .awards = pack_.giftFormat,
                 .onCountChanged = card_.whileAlive([this] { card_.update(); }),
                 .onBought = [model, awards = pack_.giftFormat, show](const gReq::Verified&) {
                   // Credited whether or not the card is still there; only the show depends on it.
                   model->addAward(awards);
                   show();
                 }});
}

void ShopCard::celebrate() const {
  card_.update();
  packs::flyOut(host_.view, icons_, pack_.giftFormat);
}

}  // namespace raiseArmy
