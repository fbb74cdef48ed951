// The value fund: paid for in gold once, it yields an award a day on the mission screen.
#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "cUI/timing.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/specialFunds/specialFundsViewModel.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"

namespace specialFunds {
namespace {

constexpr int vipDigits = 52, priceDigits = 50, buyButtonType = 13;
constexpr double rowHeight = 360, priceGap = 8;

Prefab createPiece(std::string_view builder) {
  return gFabsMgr("active.specialFundsView.specialFundsViewFabs").create(builder);
}

Prefab createCard(const Fund& fund) {
  const Prefab card = createPiece("createCard");
  card.fill("_txtTitle", fund.days, fund.name);
  card.fill("_txtEffect", fund.days, propModel::getPropName(fund.dailyAward.id), fund.dailyAward.amount);
  card.fill("_txtDiscount", fund.discount);
  card["_gAward"].add(gUI::createIconWithNum(fund.dailyAward).addGlow(500ms));
  gUI::createNumImg({.num = fund.vipLimit, .imgType = vipDigits, .parent = card["_gVip"]});
  const Node price =
      gUI::createNumImg({.num = fund.price, .imgType = priceDigits, .parent = card["_gPrice"]});
  layout::rightInX(0, priceGap, {price, card["_imgGold"]});
  return card;
}

class SpecialFundsView : public ModelScene<SpecialFundsViewModel> {
  void create(const SceneParams&) override {
    const Prefab root = view().add(createPiece("createMainView"));
    root.fill("_txtGold", userModel::data().gold);
    if (const auto span = model_->getActiveTime()) showWindow(root, *span);
    root.list("_list").setItems(model_->funds, {.rowHeight = rowHeight},
                                [this](Node row, const Fund& fund, int) { fillRow(row, fund); });
    holdFlag(view(), PlayerFlag::isPlay, false);
    leaveWith(root["_btnClose"]);
  }

  static void showWindow(Prefab root, const ActivityTime& span) {
    root.fill("_txtDate", timelib::formatDate(span.aStart), timelib::formatDate(span.aEnd)).show();
    const auto end = [] {
      gUI::showTextOption({.texts = {"超值基金活动已结束"},
                           .okListener = [] { gUI::homeORmap(); },
                           .showType = ShowType::okOnly});
    };
    gFunc::displayCountdown(
        {.txtObj = root["_txtLeft"], .iCountSeconds = span.aEnd - timelib::getCurTime(), .onComplete = end});
    layout::centerInX(_MW, {root["_txtLeftLabel"], root["_txtLeft"]});
  }

  void fillRow(Node row, const Fund& fund) {
    const Prefab card = row.add(createCard(fund));
    if (model_->getIsBuyFoun(fund.id)) return void(card["_imgStamp"].show());
    const auto onRelease = [this, card, fund] {
      gMusic::playEffect("button");
      buy(card, fund);
    };
    card["_gBuy"].add(
        gUI::createCommonButton({.text = "购买", .onRelease = onRelease, .btnType = buyButtonType}));
  }

  void buy(Prefab card, const Fund& fund) {
    if (userModel::data().vipLV < fund.vipLimit) return void(gUI::toast("VIP未达到购买要求"));
    if (userModel::data().gold < fund.price) return void(gUI::gotoRecharge());
    model_->reqBuy(fund, whileOpen([this, button = card["_gBuy"], stamp = card.image("_imgStamp")] {
                     button.hide();
                     showPurchase(stamp);
                   }));
  }

  void showPurchase(Image stamp) const {
    const Node shield = cui::newMaskLayer(view());
    Sequence(view())
        .await([this, stamp](Callback next) { claimStamp::strike(view(), stamp, next); })
        .wait(300ms)
        .play([shield] {
          shield.removeSelf();
          gUI::showTextOption({.texts = {"购买成功，请大人前往任务/基金中领取"},
                               .okListener = [] { gFunc::gotoScene("home.missionView"); },
                               .showType = ShowType::okOnly,
                               .okText = "前往"});
        });
  }
};

const RegisteredScreen<SpecialFundsView, SpecialFundsViewModel> registration{"active.specialFundsView"};

}  // namespace
}  // namespace specialFunds
