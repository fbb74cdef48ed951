// The value fund: paid for in gold once, it yields an award a day on the mission screen.
#include "cUI/bindings.hpp"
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
#include "gamelib/navigation/bound.hpp"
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

PrefabModule layoutFile() { return gFabsMgr("active.specialFundsView.specialFundsViewFabs"); }

int layoutInt(std::string_view name) { return static_cast<int>(layoutFile().number(name)); }

// The index goes into the record because the row hook gets the record back, not the fund, and
// finds the fund again by its place in the model's `funds`.
Value recordOf(const Fund& fund, size_t index) {
  return Value::record()
      .set("index", static_cast<int64_t>(index))
      .set("days", fund.days)
      .set("name", fund.name)
      .set("awardName", propModel::getPropName(fund.dailyAward.id))
      .set("awardCount", fund.dailyAward.amount)
      .set("discount", fund.discount)
      .set("boughtBefore", fund.boughtBefore);
}

// The award, the digits and the gold mark are made in code; the price line runs on from its digits.
void dressCard(Prefab card, const Fund& fund) {
  card["_gAward"].add(gUI::createIconWithNum(fund.dailyAward).addGlow(500ms));
  gUI::createNumImg({.num = fund.vipLimit, .imgType = layoutInt("vipDigits"), .parent = card["_gVip"]});
  const Node price =
      gUI::createNumImg({.num = fund.price, .imgType = layoutInt("priceDigits"), .parent = card["_gPrice"]});
  layout::rightInX(0, layoutFile().number("priceGap"), {price, card["_imgGold"]});
}

// The model has filled `funds` by the time it lets the screen in, so `create` can lay out the rows
// at once. Texts and row records come through the bindings; art, digits and the buy button are
// added to each card by the row hook.
class SpecialFundsView : public ModelScene<SpecialFundsViewModel> {
  void create(const SceneParams&) override {
    // The gold is the player's as the screen opens.
    const Prefab root = view().add(
        layoutFile().create("createMainView", Value::record().set("gold", userModel::data().gold)));
    // With no run there is no end to count down to, so the countdown is left out and both dates
    // stay empty texts.
    if (const auto span = model_->getActiveTime()) showWindow(root, *span);
    // `at` throws on an index past the end, so the rows must come from the same `funds`, in the
    // same order, as the records.
    const auto dressRow = [this](Prefab card, const Value& record) {
      fillRow(card, model_->funds.at(record["index"].asInt()));
    };
    bindToModel(*model_, root, bindings(), {.rowHooks = {{"funds", dressRow}}});
    holdFlag(view(), PlayerFlag::isPlay, false);
    leaveWith(root["_btnClose"]);
  }

  cui::Bindings bindings() const {
    // The pointer to member lets one helper serve both dates. The inner lambda asks the model for
    // the span each time it is evaluated, so a date is not fixed when the bindings are made.
    const auto dateOf = [this](int64_t ActivityTime::* edge) {
      return [this, edge] {
        const auto span = model_->getActiveTime();
        return Value(span ? timelib::formatDate((*span).*edge) : "");
      };
    };
    return {{"hasRun", [this] { return model_->getActiveTime().has_value(); }},
            {"runStart", dateOf(&ActivityTime::aStart)},
            {"runEnd", dateOf(&ActivityTime::aEnd)},
            {"funds", [this] { return cui::rowsOf(model_->funds, recordOf); }}};
  }

  // The countdown gets seconds, not a moment: an `aEnd` of 1000 at the time 940 gives 60. When it
  // completes, a dialog with a single button leads out of the screen.
  static void showWindow(Prefab root, const ActivityTime& span) {
    const auto end = [] {
      gUI::showTextOption({.texts = {"超值基金活动已结束"},
                           .okListener = [] { gUI::homeORmap(); },
                           .showType = ShowType::okOnly});
    };
    gFunc::displayCountdown(
        {.txtObj = root["_txtLeft"], .iCountSeconds = span.aEnd - timelib::getCurTime(), .onComplete = end});
    layout::centerInX(_MW, {root["_txtLeftLabel"], root["_txtLeft"]});
  }

  void fillRow(Prefab card, const Fund& fund) {
    dressCard(card, fund);
    if (fund.boughtBefore) return;
    // The fund is captured by value, so the button keeps its own copy and doesn't depend on the
    // place of a row in the model's list.
    const auto onRelease = [this, card, fund] {
      gMusic::playEffect("button");
      buy(card, fund);
    };
    card["_gBuy"].add(gUI::createCommonButton(
        {.text = "购买", .onRelease = onRelease, .btnType = layoutInt("buyButtonArt")}));
  }

  // Both checks run before a request is sent, VIP level first. Meeting a limit exactly is enough:
  // VIP 3 passes a limit of 3, and 500 gold buys a fund priced at 500. Too little gold leads to
  // recharging instead of a message.
  void buy(Prefab card, const Fund& fund) {
    if (userModel::data().vipLV < fund.vipLimit) return void(gUI::toast("VIP未达到购买要求"));
    if (userModel::data().gold < fund.price) return void(gUI::gotoRecharge());
    // The button gives way to the stamp in the reply's callback, by which time the model has
    // recorded the purchase and the new gold.
    model_->reqBuy(fund, whileOpen([this, button = card["_gBuy"], stamp = card.image("_imgStamp")] {
                     button.hide();
                     showPurchase(stamp);
                   }));
  }

  void showPurchase(Image stamp) const {
    const Node shield = cui::newMaskLayer(view());
    // The steps run in order: the stamp calls `next` when it is done, then comes the pause, then
    // the dialog. The mask laid over the view beforehand has to go in the last step, or it would
    // stay over the screen.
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
