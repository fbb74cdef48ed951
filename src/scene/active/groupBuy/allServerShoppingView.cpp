/*
 * Draws the group-buy screen over its view model: a server line, chests with a progress bar, and a
 * lower part that holds either the pack for sale or the reward tiers. Texts and visibility come
 * from bindings, while showJoined redraws the count, the bar, the lights and the lower part. A
 * purchase runs from buy through celebrate to a new fetch, whose joined topic brings showJoined
 * back. A claim runs from claim to markClaimed, whose claims topic restarts the lights alone.
 */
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
#include "gamelib/navigation/bound.hpp"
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

constexpr int buyPoint = 43;
constexpr const char* layoutPath = "active.bulkShoppingView.allServerViewFabs";

PrefabModule fabs() { return gFabsMgr(layoutPath); }
double number(std::string_view name) { return fabs().number(name); }
Prefab build(std::string_view builder, const Value& with = {}) { return fabs().create(builder, with); }

// The theme's pictures, by their number in its pack.
enum class ThemePicture { screen = 1, pack = 2 };

Node themePicture(ThemePicture picture) {
  // The server names the theme; without an entry theme 1 is used.
  const int64_t themeID = serverData::table("shoppingThemeID")[1].integer(1);
  return gFileCache::creatDefaultImg({.loadType = gFileCache::LoadType::shoppingBg,
                                      .zipID = themeID,
                                      .imgType = static_cast<int>(picture)})
      .node;
}

int columns() { return static_cast<int>(number("gridColumns")); }

// The preview, the pack and the tiers share the column count, the row step and the scale. Only the
// step between cells differs, so callers pass the layout's name for it and not a value.
gUI::AwardGrid createGrid(const Awards& awards, std::string_view step) {
  return gUI::createAwardRows(awards, {.columns = columns(),
                                       .step = number(step),
                                       .rowStep = number("gridRowStep"),
                                       .scale = number("gridScale"),
                                       .fillsLastRow = true,
                                       .hasGlow = true});
}

// The height of a grid's rows, each a cell and the gap that the layout names under it.
double gridHeight(const Awards& awards, std::string_view gap) {
  // The last row's gap counts too: two rows with a cell of 100 and a gap of 10 give (100 + 10) * 2
  // = 220.
  return (number("cellHeight") + number(gap)) * gUI::awardRowCount(awards, columns());
}

void showRules() {
  gUI::systemRules({{"1.", "大人购买团购礼包后，将自动获得参团资格，并为本次活动团购进度+1"},
                    {"2.", "活动期间，每位大人只能购买1次团购礼包"},
                    {"3.", "当参团总人数达到相应进度时，拥有参团资格的每位大人均可领取相应进度的达成奖励"}});
}

class AllServerShoppingView : public ModelScene<Model> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("home");
    root_ = view().add(build("createMainView"));
    root_["_gBigBg"].add(themePicture(ThemePicture::screen));
    root_["_gArea"].add(packs::createServerLine(view(), model_->tJoinArea(), number("areaWidth"),
                                                gNewUI::battlefieldAreas(fabs().picture("areas"))));
    bar_ = gUI::pakProgress(root_["_imgFill"]);
    gUI::onClick(root_["_btnRule"], showRules);
    leaveWith(root_["_btnClose"]);
    // Each chest gets its tap, even where the config has no tier for it; showPreview checks that
    // when the tap comes.
    for (int box = 1; box <= Model::tierCount; ++box) {
      gUI::onClick(root_[concat("_imgChest", box)], [this, box] { showPreview(box); });
    }
    bindToModel(*model_, root_, bindings());
    clock_ = gFunc::everySecond(root_, [this](int64_t now) { tick(now); });
    // Opened after claiming is over, the screen has nothing left to count, so the clock stops here
    // and does not wait for a tick.
    if (model_->countdownAt(timelib::getCurTime()) == Countdown::over) clock_.cancel();
    model_->onChange(root_, Topic::joined, [this] { showJoined(); });
    model_->onChange(root_, Topic::claims, [this] { spinLights(); });
    // The topics tell only of later changes, so the first drawing is asked for by hand.
    showJoined();
  }

  cui::Bindings bindings() {
    // This refers to the model's own field, and the closures below keep the reference. They read
    // whatever times the model holds at each update, and the model has to outlive them.
    const ActivityTime& time = model_->activeTimeConfig;
    const auto countdown = [this] { return model_->countdownAt(timelib::getCurTime()); };
    cui::Bindings bindings{{"start", [&time] { return timelib::formatYMDH(time.aStart); }},
                           {"end", [&time] { return timelib::formatYMDH(time.aEnd); }},
                           {"isPlaying", [countdown] { return countdown() == Countdown::play; }},
                           {"isClaiming", [countdown] { return countdown() == Countdown::claiming; }},
                           {"isOver", [countdown] { return countdown() == Countdown::over; }},
                           {"left", [&time, countdown] {
                              const int64_t now = timelib::getCurTime();
                              switch (countdown()) {
                                case Countdown::play: return timelib::format(time.aEnd - now);
                                case Countdown::claiming: return timelib::format(time.iEnd - now);
                                case Countdown::over: break;
                              }
                              return std::string();
                            }}};
    for (int box = 1; box <= Model::tierCount; ++box) {
      // The tier is looked up at each use, because a new fetch replaces the whole list and a kept
      // pointer would dangle.
      const auto tier = [this, box] { return model_->tierAt(box); };
      bindings.emplace_back(concat("hasTier", box), [tier] { return tier() != nullptr; });
      bindings.emplace_back(concat("threshold", box),
                            [tier]() -> Value { return tier() ? Value(tier()->threshold) : Value(""); });
      bindings.emplace_back(concat("isLit", box), [this, tier] { return tier() && model_->isLit(*tier()); });
      bindings.emplace_back(concat("chest", box), [this, tier] {
        // The && binds tighter than the ?:, so a chest without a tier also shows the default
        // picture.
        return tier() && model_->isOpened(*tier()) ? "open" : "default";
      });
    }
    return bindings;
  }

  // Once claiming is over the line says so for good, and the clock stops.
  void tick(int64_t now) {
    // The update comes before the check, so the tick that finds claiming over still draws that
    // state before it cancels the clock.
    root_.update();
    if (model_->countdownAt(now) == Countdown::over) clock_.cancel();
  }

  // The count, the bar and the lower part follow the answers fetched anew after a purchase.
  void showJoined() {
    const Node holder = root_["_gJoinNum"];
    // This runs again after each fetch, so the old digits have to go or the new number would be
    // drawn over them.
    holder.removeChildren();
    gUI::createNumImg({.num = model_->joinNums, .imgType = 55, .parent = holder});
    // Centring comes after the number is built, since its width depends on its digits.
    layout::centerInX(0, number("joinNumGap"), {root_["_imgJoinNum"], holder});
    // The progress is in tiers and the bar in hundredths: 2.5 tiers of 6 give about 41.7. The
    // divisor stays at six even when the config has fewer tiers, so four tiers, all reached, fill
    // about 66.7.
    bar_.setValue(100 * model_->progress() / Model::tierCount);
    spinLights();
    root_["_gBottom"].removeChildren();
    model_->isBuyGift ? showTiers() : showPack();
  }

  // A lit chest turns; the turn starts again whenever the chests may have changed.
  void spinLights() {
    for (int box = 1; box <= Model::tierCount; ++box) {
      const Node light = root_[concat("_imgLight", box)];
      // Each light is stopped first, so a second turn never piles onto a running one and the light
      // of a chest just claimed comes to rest.
      animations::cancel(light);
      const Tier* tier = model_->tierAt(box);
      if (tier && model_->isLit(*tier)) animations::circle(light, 5s);
    }
  }

  void showPreview(int box) {
    const Tier* tier = model_->tierAt(box);
    if (!tier || tier->awards.empty()) return;
    const int rows = gUI::awardRowCount(tier->awards, columns());
    const Popup popup = gUI::openPopup({.parent = view(), .maskAlpha = 0.8, .closesOnMaskTap = true});
    const double cell = number("cellHeight");
    // The panel grows with its rows. With two rows, a cell of 100, a cell gap of 10 and a frame of
    // 60, the outer height is (100 + 10) * 2 + 60 = 280. The goal is the tier's threshold.
    const Prefab panel = popup.add(build(
        "createGetAwardView", {{"outer", (cell + number("previewCellGap")) * rows + number("previewFrame")},
                               {"inner", (cell + number("previewWellGap")) * rows},
                               {"goal", tier->threshold}}));
    const Point at = fabs().point("previewAt");
    panel.at(at.x, at.y);
    panel["_gAward"].add(createGrid(tier->awards, "previewGridStep"));
  }

  void showPack() {
    const GiftPack& pack = model_->tGiftConfig;
    // A giftID of 0 is how mapAnswers leaves the pack when none is offered; the lower part then
    // stays empty.
    if (pack.giftID == 0) return;
    const Prefab panel = root_["_gBottom"].add(build("createGiftView"));
    const Point bgSize = fabs().point("packBgSize"), gridAt = fabs().point("packGridAt");
    panel["_gSmallBg"].add(themePicture(ThemePicture::pack)).setSize(bgSize.x, bgSize.y);
    const auto grid =
        panel["_cusScrollView"].add(createGrid(pack.giftFormat, "packGridStep")).at(gridAt.x, gridAt.y);
    // Told once, when the panel is built; a purchase still shows what is left.
    const bool hasEnded = pack.endTime < timelib::getCurTime();
    const auto showsEnded = [this, hasEnded] { return hasEnded && !model_->isBuyGift; };
    // isOnSale and hasEnded come from one test, so exactly one of them holds at each update. Both
    // follow isBuyGift, which is why celebrate only needs to update the panel.
    bindToModel(*model_, panel,
                {{"hasVipLimit", [&pack] { return pack.vipLimit != 0; }},
                 {"isOnSale", [showsEnded] { return !showsEnded(); }},
                 {"hasEnded", showsEnded},
                 {"left", [this] { return model_->purchasesLeft(); }}});
    panel["_gPrice"].add(packs::createPriceLine(
        {purchase::productPriceText(pack.payID), packs::formerPriceText(pack.preCost)}));
    if (pack.vipLimit != 0)
      gUI::createNumImg(
          {.num = pack.vipLimit, .imgType = 36, .parent = panel["_gAward"], .x = number("vipNumberX")});
    gUI::onClick(panel["_btnBuy"], [this, panel, grid] { buy(panel, grid); });
  }

  const char* whyNotForSale() const {
    // The order decides which reason is told: a player below the VIP limit hears of that first,
    // then of an earlier purchase, then of closed recharging. Null means that nothing stands
    // against the sale.
    if (model_->tGiftConfig.vipLimit > userModel::data().vipLV) return "未达到购买要求！";
    if (model_->isBuyGift) return "已购买过该礼包";
    return runtimeData::isRechargeClosed() ? "测试版本不支持付费" : nullptr;
  }

  void buy(Prefab panel, gUI::AwardGrid grid) {
    const ActivityTime::EndedNotice ended{.text = "活动已结束，无法购买团购礼包"};
    // The phase is checked first, with its own notice, so that a finished event is told before any
    // reason that concerns the pack.
    if (model_->activeTimeConfig.refusesFrom(ActivityTime::Phase::settling, ended)) return;
    if (const char* reason = whyNotForSale()) {
      gUI::toast(reason);
      return;
    }
    const GiftPack& pack = model_->tGiftConfig;
    // Reported only after the checks above, so a refused tap is not counted.
    packs::reportBuyTap(buyPoint, pack.giftID);
    purchase::buy({.payID = pack.payID,
                   .giftID = pack.giftID,
                   .awards = pack.giftFormat,
                   .showsVipUp = false,
                   .onBought = panel.whileAlive([this, panel, grid] { celebrate(panel, grid); })});
  }

  // The pack shows the purchase at once; the rest of the screen waits for the answers fetched anew.
  void celebrate(Prefab panel, gUI::AwardGrid grid) {
    // join() raises no topic, so the panel is updated by hand and stays in place while the awards
    // fly out of its grid. Only when the flight completes does reqRejoin fetch, and showJoined
    // then swaps the panel for the tiers.
    model_->join();
    panel.update();
    packs::flyOut(view(), grid, model_->tGiftConfig.giftFormat,
                  {.fadeTime = 300ms, .rest = 500ms, .onComplete = [this] { model_->reqRejoin(); }});
  }

  void showTiers() {
    const ScrollView list = root_["_gBottom"].add(build("createProgressView")).scroll("_cusScrollView");
    // Starts again with the first row's top at each call. Each addTier appends the top of the row
    // after it, so the list holds one entry more than there are rows.
    rowTops_ = {number("firstTierTop")};
    gFunc::delayToFunc(
        {.group = list,
         .delayFunc = [this, list, tiers = model_->tiers](int number) { addTier(list, tiers[number - 1]); },
         .totalTimes = static_cast<int>(model_->tiers.size()),
         .time = 10ms,
         .onComplete =
             [this, list] {
               // Brings the first unclaimed row to the top. With tops of 10, 210 and 410 and the
               // third tier unclaimed, the offset is 10 - 410 = -400; an end position of -300
               // holds it at -300, so the list does not run past its end. Without tiers getToY
               // gives 1, and the first entry is still there to read.
               const double offset = rowTops_.front() - rowTops_[model_->getToY() - 1];
               list.scrollToPosition({.y = std::max(offset, list.endPosition().y), .time = 200ms});
             }});
  }

  void addTier(ScrollView list, const Tier& tier) {
    const double grid = gridHeight(tier.awards, "tierCellGap");
    const double height = grid + number("tierFrame");
    const Prefab row = list.add(build("createAwardItemView", {{"outer", height},
                                                              {"inner", grid + number("tierWell")},
                                                              {"claimY", grid + number("tierClaimAt")},
                                                              {"goal", tier.threshold}}));
    row.at(_MW, rowTops_.back());
    // Neighbouring rows overlap: a row at 10 with a height of 220 and an overlap of 20 puts the
    // next at 210. The scroll above relies on these tops.
    rowTops_.push_back(rowTops_.back() + height - number("tierOverlap"));
    row["_gAward"].add(createGrid(tier.awards, "tierGridStep"));
    // The row outlives the tier reference, so the closures keep only the threshold, the key by
    // which claims are recorded.
    const int64_t level = tier.threshold;
    bindToModel(*model_, row,
                {{"isClaimed", [this, level] { return model_->isGetAward(level); }},
                 {"isUnclaimed", [this, level] { return !model_->isGetAward(level); }},
                 {"isReached", [this, level] { return level <= model_->joinNums; }}});
    gUI::onClick(row["_btnGetAward"], [this, row, level] { claim(row, level); });
  }

  void claim(Prefab row, int64_t level) {
    model_->reqAward(level, row.whileAlive([this, row, level](const Awards& awards) {
      // Hidden as soon as the answer comes, so the claim cannot be tapped again while the stamp is
      // still moving.
      row["_btnGetAward"].hide();
      animations::seal(row["_imgIsGet"], {.onComplete = [this, level, awards] {
                         gUI::showRewardReveal(awards,
                                               {.parent = view(),
                                                .caption = concat("恭喜大人获得参团", level, "人奖励"),
                                                .look = {.armDelay = 0ms}});
                         // Marked only here, so that the row's bindings and the chest's light
                         // change after the stamp and not under it.
                         model_->markClaimed(level);
                       }});
    }));
  }

  Prefab root_;
  BarProgress bar_;
  Task clock_;
  std::vector<double> rowTops_;  // of the rows built so far, and of the next
};

const RegisteredScreen<AllServerShoppingView, Model> registration{"active.allServerShoppingView"};

}  // namespace
}  // namespace groupBuy
