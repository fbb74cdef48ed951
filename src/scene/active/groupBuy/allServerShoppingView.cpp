#include <algorithm>

#include "cUI/prefab.hpp"
#include "cUI/timing.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/awards/rewardReveal.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/fileCache/packImages.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "model/userModel.hpp"
#include "scene/active/groupBuy/allServerShoppingViewModel.hpp"
#include "scene/shared/packs/flyOut.hpp"
#include "scene/shared/packs/packRow.hpp"
#include "scene/shared/packs/serverLine.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"

namespace groupBuy {
namespace {

using Model = AllServerShoppingViewModel;

constexpr int buyPoint = 43, columns = 4;
constexpr double cellHeight = 105, rowOverlap = 7;

Prefab build(std::string_view builder, const Value& with = {}) {
  return gFabsMgr("active.bulkShoppingView.allServerViewFabs").create(builder, with);
}

Node themePicture(int imgType) {
  const int64_t themeID = serverData::table("shoppingThemeID")[1].integer(1);
  return gFileCache::creatDefaultImg(
             {.loadType = gFileCache::LoadType::shoppingBg, .zipID = themeID, .imgType = imgType})
      .node;
}

gUI::AwardGrid createGrid(const Awards& awards, double step) {
  return gUI::createAwardRows(awards, {.columns = columns,
                                       .step = step,
                                       .rowStep = 125,
                                       .scale = 0.95,
                                       .fillsLastRow = true,
                                       .hasGlow = true});
}

void showRules() {
  gUI::systemRules({{"1.", "大人购买团购礼包后，将自动获得参团资格，并为本次活动团购进度+1"},
                    {"2.", "活动期间，每位大人只能购买1次团购礼包"},
                    {"3.", "当参团总人数达到相应进度时，拥有参团资格的每位大人均可领取相应进度的达成奖励"}});
}

class AllServerShoppingView : public ModelScene<Model> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("home");
    const ActivityTime& time = model_->activeTimeConfig;
    root_ = view().add(build("createMainView"));
    root_["_gBigBg"].add(themePicture(1)).at(0, 0);
    root_.fill("_richTxtTime", timelib::formatYMDH(time.aStart), timelib::formatYMDH(time.aEnd));
    root_["_gArea"].add(
        packs::createServerLine(view(), model_->tJoinArea(), 280,
                                gNewUI::battlefieldAreas("assets/image/scene2/shopping/other/cn_areas.png")));
    bar_ = gUI::pakProgress(root_["_imgFill"]);
    gFunc::everySecond(root_, [this](int64_t now) { refreshCountdown(now); });
    gUI::onClick(root_["_btnRule"], showRules);
    leaveWith(root_["_btnClose"]);
    model_->onChange(root_, Topic::joined, [this] { refresh(); });
    model_->onChange(root_, Topic::claims, [this] { refreshBox(); });
    refresh();
  }

  void refresh() {
    refreshBar();
    refreshBox();
    root_["_gBottom"].removeChildren();
    model_->isBuyGift ? showTiers() : showPack();
  }

  void refreshCountdown(int64_t now) {
    const ActivityTime& time = model_->activeTimeConfig;
    const cui::RichText line = root_.rich("_richTxtDownTime");
    switch (model_->countdownAt(now)) {
      case Countdown::play:
        return void(line.format("活动倒计时：<text size = 22 color = '6CFF00' isFull = 1>{1}</text>",
                                timelib::format(time.aEnd - now)));
      case Countdown::claiming:
        return void(line.format("领奖倒计时：<text size = 22 color = '6CFF00' isFull = 1>{1}</text>",
                                timelib::format(time.iEnd - now)));
      case Countdown::over:
        return void(line.setText("活动时间：<text size = 22 color = 'DF320A' isFull = 1>活动已结束</text>"));
    }
  }

  // The tick labels are evenly spaced from one end of the bar to the other.
  void refreshBar() {
    const Node holder = root_["_gJoinNum"];
    holder.removeChildren();
    gUI::createNumImg({.num = model_->joinNums, .imgType = 55, .parent = holder});
    layout::centerInX(0, 6, {root_["_imgJoinNum"], holder});
    bar_.setValue(100 * model_->progress() / Model::tierCount);
  }

  void refreshBox() {
    for (int number = 1; number <= std::ssize(model_->tiers); ++number) {
      const Tier& tier = model_->tiers[number - 1];
      const bool isEarned = model_->isBuyGift && model_->joinNums >= tier.threshold;
      const bool isOpen = isEarned && model_->isGetAward(tier.threshold);
      root_[concat("_txt", number)].setText(tier.threshold);
      const Node box = root_[concat("_gBox", number)].show();
      const Node light = box["imgLight"].setVisible(isEarned && !isOpen);
      animations::cancel(light);
      if (light.isVisible()) animations::circle(light, 5s);
      box["gBox"].removeChildren();
      const Node chest = box["gBox"].add(newImage(concat(
          "assets/image/scene2/shopping/other/", (number + 1) / 2, isOpen ? "_open" : "_default", ".png")));
      gUI::onClick(chest.at(0, 0), [this, tier] { showPreview(tier); });
    }
  }

  void showPreview(const Tier& tier) {
    if (tier.awards.empty()) return;
    const int rows = gUI::awardRowCount(tier.awards, columns);
    const Popup popup = gUI::openPopup({.parent = view(), .maskAlpha = 0.8, .closesOnMaskTap = true});
    const Prefab panel = popup.add(build("createGetAwardView", {{"outer", (cellHeight + 30) * rows + 200},
                                                                {"inner", (cellHeight + 10) * rows}}));
    panel.at(0, -120).fill("_richTxtGoal", tier.threshold);
    panel["_gAward"].add(createGrid(tier.awards, 155));
  }

  void showPack() {
    const GiftPack& pack = model_->tGiftConfig;
    if (pack.giftID == 0) return;
    const Prefab panel = root_["_gBottom"].add(build("createGiftView"));
    panel["_gSmallBg"].add(themePicture(2)).at(0, 0).setSize(710, 420);
    const auto grid = panel["_cusScrollView"].add(createGrid(pack.giftFormat, 140)).at(301, 80);
    if (pack.endTime < timelib::getCurTime()) {
      panel["_txtLimit"].setText("已结束");
    } else {
      panel.fill("_txtLimit", model_->purchasesLeft());
    }
    panel["_gPrice"].add(packs::createPriceLine(
        {purchase::productPriceText(pack.payID), packs::formerPriceText(pack.preCost)}));
    if (pack.vipLimit != 0)
      gUI::createNumImg({.num = pack.vipLimit, .imgType = 36, .parent = panel["_gAward"].show(), .x = 8});
    gUI::onClick(panel["_btnBuy"], [this, panel, grid] { buy(panel, grid); });
  }

  const char* whyNotForSale() const {
    if (model_->tGiftConfig.vipLimit > userModel::data().vipLV) return "未达到购买要求！";
    if (model_->isBuyGift) return "已购买过该礼包";
    return runtimeData::isRechargeClosed() ? "测试版本不支持付费" : nullptr;
  }

  void buy(Prefab panel, gUI::AwardGrid grid) {
    const ActivityTime::EndedNotice ended{.text = "活动已结束，无法购买团购礼包"};
    if (model_->activeTimeConfig.refusesFrom(ActivityTime::Phase::settling, ended)) return;
    if (const char* reason = whyNotForSale()) {
      gUI::toast(reason);
      return;
    }
    const GiftPack& pack = model_->tGiftConfig;
    packs::reportBuyTap(buyPoint, pack.giftID);
    purchase::buy({.payID = pack.payID,
                   .giftID = pack.giftID,
                   .awards = pack.giftFormat,
                   .showsVipUp = false,
                   .onBought = panel.whileAlive([this, panel, grid] { celebrate(panel, grid); })});
  }

  void celebrate(Prefab panel, gUI::AwardGrid grid) {
    model_->join();
    panel.fill("_txtLimit", model_->purchasesLeft());
    packs::flyOut(view(), grid, model_->tGiftConfig.giftFormat,
                  {.fadeTime = 300ms, .rest = 500ms, .onComplete = [this] { model_->reqRejoin(); }});
  }

  void showTiers() {
    const ScrollView list = root_["_gBottom"].add(build("createProgressView")).scroll("_cusScrollView");
    rowTops_ = {20};
    gFunc::delayToFunc(
        {.group = list,
         .delayFunc = [this, list, tiers = model_->tiers](int number) { addTier(list, tiers[number - 1]); },
         .totalTimes = static_cast<int>(model_->tiers.size()),
         .time = 10ms,
         .onComplete =
             [this, list] {
               const double offset = rowTops_.front() - rowTops_[model_->getToY() - 1];
               list.scrollToPosition({.y = std::max(offset, list.endPosition().y), .time = 200ms});
             }});
  }

  void addTier(ScrollView list, const Tier& tier) {
    const double gridHeight = (cellHeight + 20) * gUI::awardRowCount(tier.awards, columns);
    const double height = gridHeight + 280;
    const Prefab row =
        list.add(build("createAwardItemView",
                       {{"outer", height}, {"inner", gridHeight + 60}, {"claimY", gridHeight + 208}}));
    row.at(_MW, rowTops_.back()).fill("_txtGoalNum", tier.threshold);
    rowTops_.push_back(rowTops_.back() + height - rowOverlap);
    row["_gAward"].add(createGrid(tier.awards, 140));

    const bool isClaimed = model_->isGetAward(tier.threshold);
    row["_imgIsGet"].setVisible(isClaimed);
    gUI::onClick(row["_btnGetAward"], [this, row, level = tier.threshold] { claim(row, level); });
    row.button("_btnGetAward").setAvailable(tier.threshold <= model_->joinNums).setVisible(!isClaimed);
  }

  void claim(Prefab row, int64_t level) {
    model_->reqAward(level, row.whileAlive([this, row, level](const Awards& awards) {
      row["_btnGetAward"].hide();
      animations::seal(row["_imgIsGet"], {.onComplete = [this, level, awards] {
                         gUI::showRewardReveal(awards,
                                               {.parent = view(),
                                                .caption = concat("恭喜大人获得参团", level, "人奖励"),
                                                .look = {.armDelay = 0ms}});
                         model_->markClaimed(level);
                       }});
    }));
  }

  Prefab root_;
  BarProgress bar_;
  std::vector<double> rowTops_;  // of the rows built so far, and of the next
};

const RegisteredScreen<AllServerShoppingView, Model> registration{"active.allServerShoppingView"};

}  // namespace
}  // namespace groupBuy
