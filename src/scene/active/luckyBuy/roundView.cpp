/*
 * Fills a holder with one round of the lucky buy, in a view object owned by the prefab it draws
 * on. Its constructor chooses the lower part by the clock: before the draw a pack panel with a
 * countdown, from the draw on a result panel. At the draw second the pack panel asks the model for
 * the draw, and the answer replaces it with the result. Texts and visibility are bound to closures
 * that read the model's record when asked, so an update is enough to show a change. Purchases may
 * be verified after the view is gone, which is why their callbacks carry copies.
 */
#include "scene/active/luckyBuy/roundView.hpp"

#include "cUI/gColor.hpp"
#include "cUI/timing.hpp"
#include "gamelib/ceremonies/notices.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/portraits/wifePortraits.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/skin.hpp"
#include "model/userModel.hpp"
#include "scene/shared/packs/flyOut.hpp"
#include "scene/shared/packs/packRow.hpp"
#include "scene/shared/packs/prizePopup.hpp"
#include "tools/animations.hpp"
#include "tools/timelib.hpp"

namespace luckyBuy {
namespace {

constexpr int buyPoint = 42;

// The skin's type picks both the builder and the layout scale. Anything but a servant skin takes
// the wife branch, so a further type would need a case of its own.
Node createSkinFigure(int skinID) {
  const auto [type, goalID] = skinModel::getSkinTypeAndGoalID(skinID);
  return type == SkinType::servant
             ? servantModel::createFullBody(goalID, skinID).setScale(fabs().number("servantScale"))
             : wifeModel::createFullBody(goalID, skinID).setScale(fabs().number("wifeScale"));
}

// Two columns, each line as high as its name.
void addWinner(Node list, const Buyer& winner, int index) {
  // The own entry needs both conditions: a player who is listed after the first place is drawn
  // like everyone else.
  const Prefab entry = list.add(build(index == 0 && winner.isPlayer() ? "createOwnWinner" : "createWinner"));
  const Node name = entry.fill("_txtName", winner.nickName, gFunc::getPlatString(winner.area));
  const Point first = fabs().point("firstWinnerAt"), step = fabs().point("winnerStep");
  entry.at(first.x + step.x * (index % 2), first.y + index / 2 * (name.height() + step.y));
}

// Keeps its own copy of the config but only a reference to the model, which must outlive the view.
class RoundView {
 public:
  RoundView(Prefab root, Node screen, LuckyBuyViewModel& model, const RoundConfig& config)
      : root_(root), screen_(screen), model_(model), config_(config) {
    showGrandPrize();
    bindToModel(model_, root_, bindings());
    // The comparison is strict, so a view opened at exactly the draw second already shows the
    // result.
    if (timelib::getCurTime() < drawTime()) {
      showPack();
      return;
    }
    // Built at once from the record held now. When the draw still has to be fetched, its answer
    // calls showResult again and replaces this panel.
    showResult();
    if (record().drawState == DrawState::notDrawn) fetchDraw();  // drawn while another round was shown
  }

 private:
  // A refresh may have dropped the round.
  Round record() const {
    // Looked up on each call instead of being kept, so the bindings read the newest record. An
    // empty round stands in for a missing one and spares them a null check.
    const Round* found = model_.round(config_.id);
    return found ? *found : Round{};
  }

  int64_t drawTime() const { return model_.drawTime(config_); }

  cui::Bindings bindings() {
    const auto count = [this] { return config_.getAwardNum(record().participants); };
    // Worked out once, since the config copy does not change, while the award counts above follow
    // the number of participants.
    const bool hasSkin = packs::skinAmong(config_.grandPrize).has_value();
    return {{"hasSkin", [hasSkin] { return hasSkin; }},
            {"isPlain", [hasSkin] { return !hasSkin; }},
            {"start", [this] { return timelib::formatMDHMTime(config_.start); }},
            {"end", [this] { return timelib::formatMDHMTime(config_.end); }},
            {"isBought", [this] { return record().isBought; }},
            {"participants", [this] { return record().participants; }},
            {"prizes", [count] { return count().prizes; }},
            {"threshold", [count] { return count().threshold; }},
            {"extraPrizes", [this] { return config_.extraPrizes; }}};
  }

  void showGrandPrize() {
    const Awards& prizes = config_.grandPrize;
    const std::optional<int> skinID = packs::skinAmong(prizes);
    if (skinID) {
      root_["_gSkin"]["gFigure"]
          .add(createSkinFigure(*skinID))
          .setAnchor(0.5, 1)
          .at(fabs().point("figureAt"));
    }
    // With four columns, up to 8 prizes fill two rows and take the lower background.
    if (prizes.size() <= 8) root_["_imgPrizeBg"].setHeight(fabs().number("shortPrizeBgHeight"));
    // Up to 12 prizes make three rows and are locked in place; a thirteenth opens a fourth row and
    // frees the scrolling.
    root_.scroll("_scrollPrizes")
        .setIsLocked(prizes.size() <= 12)
        .add(gUI::createAwardRows(prizes, {.columns = 4,
                                           .step = fabs().number("prizeStep"),
                                           .scale = fabs().number("prizeScale"),
                                           .fillsLastRow = true,
                                           .hasGlow = true}))
        .at(fabs().point("prizesAt"));
  }

  void showPack() {
    const std::optional<GiftPack> pack = model_.packOf(config_);
    if (!pack) return;
    // The pack and the panel are stored before anything is bound, because the pack bindings and
    // the gray button read them through this view.
    pack_ = *pack;
    panel_ = root_["_gBottom"].add(build("createPackPanel"));
    // As many columns as prizes keep the icons in a single row.
    const int count = static_cast<int>(pack_.giftFormat.size());
    icons_ = panel_["_gAward"].add(gUI::createAwardRows(
        pack_.giftFormat, {.columns = count, .scale = fabs().number("packPrizeScale"), .hasGlow = true}));
    if (record().isBought) icons_.closeLight();
    gUI::onClick(panel_["_btnBuy"], [this] { buy(); });
    // Gray, yet still touched, before the round starts: the touch says why it cannot buy.
    bindToModel(model_, panel_, packBindings(), {.onWritten = [this] {
                  gColor::setGray(panel_["_btnBuy"], timelib::getCurTime() < config_.start);
                }});
    // The status, its colour and the button depend on the clock and not only on the model, so the
    // panel is updated every second.
    gFunc::everySecond(panel_, [this](int64_t) { panel_.update(); });
    gFunc::atSecond(panel_, drawTime(), [this] { fetchDraw(); });
  }

  // The countdown runs to the start, then to the end, then to the draw.
  struct Countdown {
    const char* label;
    int64_t until;
    const char* color;
  };
  // Both limits belong to the stage that they close. With start 100 and end 200, second 100 still
  // counts to the start with 0 left, 101 counts 99 to the end, and 201 counts to the draw.
  Countdown countdown() const {
    const int64_t now = timelib::getCurTime();
    if (now <= config_.start) return {"距离开始时间：", config_.start, "toStart"};
    if (now <= config_.end) return {"距离结束时间：", config_.end, "toEnd"};
    return {"距离开奖时间：", drawTime(), "toDraw"};
  }

  // Exactly one of isWaiting, isSealed and canBuy is true at a time: after the end the wait hides
  // both others, before it the bought mark decides.
  cui::Bindings packBindings() {
    const auto isWaiting = [this] { return timelib::getCurTime() > config_.end; };
    return {{"price", [this] { return purchase::productPriceText(pack_.payID); }},
            {"left", [this] { return purchasesLeft(); }},
            {"status",
             [this] {
               // One call gives both the label and the target, so the two belong to the same
               // stage.
               const Countdown shown = countdown();
               return shown.label + timelib::format(shown.until - timelib::getCurTime());
             }},
            {"statusColor", [this] { return countdown().color; }},
            {"isWaiting", isWaiting},
            {"isSealed", [this, isWaiting] { return !isWaiting() && record().isBought; }},
            {"canBuy", [this, isWaiting] { return !isWaiting() && !record().isBought; }}};
  }

  int purchasesLeft() const { return packs::purchasesLeft(packs::Kind::plain, pack_); }

  void buy() {
    if (timelib::getCurTime() < config_.start) {
      gUI::toast("当前轮次尚未开始");
    } else if (purchasesLeft() < 1) {
      gUI::toast("订单验证中");
    } else {
      order();
    }
  }

  void order() {
    packs::reportBuyTap(buyPoint, pack_.giftID);
    // The player may be looking at another round by the time the order is verified.
    const auto onBought = [&model = model_, roundID = config_.id, panel = panel_, this,
                           vipLV = userModel::data().vipLV](const gReq::Verified& verified) {
      // Marked through the captured model and round, whether or not this view is still on show.
      model.markBought(roundID);
      // The old level was captured when the order was made, the new one is read now, so the popup
      // can show the step between them.
      const Callback showVip = [vipLV, isChanged = verified.isVipChanged] {
        if (isChanged) gUI::VIPUp(vipLV, userModel::data().vipLV);
      };
      // This view is touched only while its panel is there. Then the level popup waits for the
      // stamp; otherwise it opens straight away.
      panel ? celebrate(showVip) : showVip();
    };
    // The built-in level popup is off because onBought shows it. The count callback is tied to the
    // panel, the verified one to the whole screen, so changing rounds does not lose the purchase.
    purchase::buy({.payID = pack_.payID,
                   .giftID = pack_.giftID,
                   .awards = pack_.giftFormat,
                   .showsVipUp = false,
                   .onCountChanged = panel_.whileAlive([this] { panel_.update(); }),
                   .onBought = screen_.whileAlive(onBought)});
  }

  void celebrate(Callback onSealed) {
    animations::seal(panel_["_imgBought"], {.onComplete = onSealed});
    packs::flyOut(screen_, icons_.closeLight(), pack_.giftFormat,
                  {.isScattered = false, .scale = fabs().number("packPrizeScale"), .isShifted = true});
  }

  void fetchDraw() {
    model_.reqDraw(root_.whileAlive([this] { showResult(); }));
  }

  // Runs again when a fetched draw arrives, so it first clears the lower part of the pack panel or
  // of an earlier result.
  void showResult() {
    const Round round = record();
    root_["_gBottom"].removeChildren();
    const Prefab result = root_["_gBottom"].add(build("createResultPanel"));
    const Node list = result["_scrollWinners"];
    // The numbers start at 1, hence the subtraction. The winners are copied, so a refresh of the
    // model cannot shift the list while it is being filled.
    gFunc::delayToFunc({.group = list,
                        .delayFunc = [list, winners = round.winners](
                                         int number) { addWinner(list, winners[number - 1], number - 1); },
                        .totalTimes = static_cast<int>(round.winners.size()),
                        .doTimes = 80,
                        .time = 5ms});
    gUI::onClick(result["_btnGet"], [this, result] { claim(result); });
    bindToModel(model_, result, resultBindings());
  }

  // A lost draw is split by whether the player bought the pack. While the round is not drawn, none
  // of the four state flags is true.
  cui::Bindings resultBindings() {
    const auto isIn = [this](DrawState state) {
      return [this, state] { return record().drawState == state; };
    };
    const auto isLost = isIn(DrawState::lost);
    return {{"hasNoWinners", [this] { return record().winners.empty(); }},
            {"isLostBought", [this, isLost] { return isLost() && record().isBought; }},
            {"isAbsent", [this, isLost] { return isLost() && !record().isBought; }},
            {"isWon", isIn(DrawState::won)},
            {"isClaimed", isIn(DrawState::claimed)}};
  }

  // The claim's answer has already shown the stamp; it lands from above.
  void claim(Prefab result) {
    // The popup opens on the screen, and only once the stamp has landed.
    model_.reqGetAward(config_.id, result.whileAlive([screen = screen_, result](const Awards& prizes) {
      animations::seal(result["_imgClaimed"], {.onComplete = [screen, prizes] {
                         packs::showPrizePopup(screen, "恭喜大人获得锦鲤大奖", prizes);
                       }});
    }));
  }

  Prefab root_;
  Node screen_;
  LuckyBuyViewModel& model_;
  RoundConfig config_;
  // Filled by showPack, as are the panel and the icons; they stay empty in a view that opens on
  // the result.
  GiftPack pack_;
  Prefab panel_;
  gUI::AwardGrid icons_;
};

}  // namespace

// The holder is emptied before the lookup, so an unknown round also removes the one shown before.
void showRound(Node holder, int roundID, Node screen, LuckyBuyViewModel& model) {
  holder.removeChildren();
  const RoundConfig* config = model.config(roundID);
  if (!config || !model.round(roundID)) return;
  const Prefab root = holder.add(build("createRoundView"));
  // The root owns the view, so emptying the holder for the next round ends this one together with
  // its nodes.
  root.own<RoundView>(root, screen, model, *config);
}

}  // namespace luckyBuy
