#include "scene/active/luckyBuy/roundView.hpp"

#include "cUI/gColor.hpp"
#include "cUI/timing.hpp"
#include "gamelib/ceremonies/notices.hpp"
#include "gamelib/dialogs/toast.hpp"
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

Node createSkinFigure(int skinID) {
  const auto [type, goalID] = skinModel::getSkinTypeAndGoalID(skinID);
  return type == SkinType::servant ? servantModel::createFullBody(goalID, skinID).setScale(0.7)
                                   : wifeModel::createFullBody(goalID, skinID).setScale(0.4);
}

void addWinner(Node list, const Buyer& winner, int index) {
  const Prefab entry = list.add(build("createWinner"));
  const Node name = entry.fill("_txtName", winner.nickName, gFunc::getPlatString(winner.area));
  entry.at(165 + 330 * (index % 2), 10 + index / 2 * (name.height() + 15));
  if (index == 0 && winner.isPlayer()) name.setFillColor(Color::hex(0xFFA000));
}

class RoundView {
 public:
  RoundView(Prefab root, Node screen, LuckyBuyViewModel& model, const RoundConfig& config)
      : root_(root), screen_(screen), model_(model), config_(config) {
    showGrandPrize();
    root_.fill("_txtTime", timelib::formatMDHMTime(config_.start), timelib::formatMDHMTime(config_.end));
    refreshTextNum();
    if (timelib::getCurTime() < drawTime()) {
      showPack();
      return;
    }
    showResult();
    if (record().drawState == DrawState::notDrawn) fetchDraw();  // drawn while another round was shown
  }

 private:
  // A refresh may have dropped the round.
  Round record() const {
    const Round* found = model_.round(config_.id);
    return found ? *found : Round{};
  }

  int64_t drawTime() const { return model_.drawTime(config_); }

  void showGrandPrize() {
    const Awards& prizes = config_.grandPrize;
    const std::optional<int> skinID = packs::skinAmong(prizes);
    root_["_imgPlain"].setVisible(!skinID);
    if (skinID) root_["_gSkin"].show()["gFigure"].add(createSkinFigure(*skinID)).setAnchor(0.5, 1).at(0, 200);
    if (prizes.size() <= 8) root_["_imgPrizeBg"].setHeight(220);
    root_.scroll("_scrollPrizes")
        .setIsLocked(prizes.size() <= 12)
        .add(gUI::createAwardRows(
            prizes, {.columns = 4, .step = 90, .scale = 0.75, .fillsLastRow = true, .hasGlow = true}))
        .at(188, 58);
  }

  void refreshTextNum() {
    const Round round = record();
    const PrizeCount count = config_.getAwardNum(round.participants);
    root_["_imgJoin"].setVisible(round.isBought);
    root_.fill("_txtJoinNum", round.participants);
    root_.fill("_txtPrizeNum", count.prizes);
    root_.fill("_txtMore", count.threshold, config_.extraPrizes);
  }

  void showPack() {
    const std::optional<GiftPack> pack = model_.packOf(config_);
    if (!pack) return;
    pack_ = *pack;
    panel_ = root_["_gBottom"].add(build("createPackPanel"));
    const int count = static_cast<int>(pack_.giftFormat.size());
    icons_ = panel_["_gAward"].add(
        gUI::createAwardRows(pack_.giftFormat, {.columns = count, .scale = 0.9, .hasGlow = true}));
    if (record().isBought) icons_.closeLight();
    panel_.button("_btnBuy").setText(concat("购买(", purchase::productPriceText(pack_.payID), ")"));
    gUI::onClick(panel_["_btnBuy"], [this] { buy(); });
    refreshLimit();
    gFunc::everySecond(panel_, [this](int64_t now) { refreshStatus(now); });
    gFunc::atSecond(panel_, drawTime(), [this] { fetchDraw(); });
  }

  int purchasesLeft() const { return packs::purchasesLeft(packs::Kind::plain, pack_); }
  void refreshLimit() { panel_.fill("_txtLimit", purchasesLeft()); }

  void refreshStatus(int64_t now) {
    const bool isWaiting = now > config_.end, isBought = record().isBought;
    const auto count = [&](const char* label, int64_t until, uint32_t color) {
      panel_["_txtStatus"].setText(label + timelib::format(until - now)).setFillColor(Color::hex(color));
    };
    if (now <= config_.start) {
      count("距离开始时间：", config_.start, 0x6CFF00);
    } else if (!isWaiting) {
      count("距离结束时间：", config_.end, 0xFF0000);
    } else {
      count("距离开奖时间：", drawTime(), 0xFFA000);
    }
    panel_["_imgWaiting"].setVisible(isWaiting);
    panel_["_imgBought"].setVisible(!isWaiting && isBought);
    gColor::setGray(panel_["_btnBuy"].setVisible(!isWaiting && !isBought), now < config_.start);
  }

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
      model.markBought(roundID);
      const Callback showVip = [vipLV, isChanged = verified.isVipChanged] {
        if (isChanged) gUI::VIPUp(vipLV, userModel::data().vipLV);
      };
      panel ? celebrate(showVip) : showVip();
    };
    purchase::buy({.payID = pack_.payID,
                   .giftID = pack_.giftID,
                   .awards = pack_.giftFormat,
                   .showsVipUp = false,
                   .onCountChanged = panel_.whileAlive([this] { refreshLimit(); }),
                   .onBought = screen_.whileAlive(onBought)});
  }

  void celebrate(Callback onSealed) {
    refreshStatus(timelib::getCurTime());
    refreshTextNum();
    animations::seal(panel_["_imgBought"], {.onComplete = onSealed});
    packs::flyOut(screen_, icons_.closeLight(), pack_.giftFormat,
                  {.isScattered = false, .scale = 0.9, .isShifted = true});
  }

  void fetchDraw() {
    model_.reqDraw(root_.whileAlive([this] {
      refreshTextNum();
      showResult();
    }));
  }

  void showResult() {
    const Round round = record();
    root_["_gBottom"].removeChildren();
    const Prefab result = root_["_gBottom"].add(build("createResultPanel"));
    const Node list = result["_scrollWinners"];
    result["_txtNobody"].setVisible(round.winners.empty());
    gFunc::delayToFunc({.group = list,
                        .delayFunc = [list, winners = round.winners](
                                         int number) { addWinner(list, winners[number - 1], number - 1); },
                        .totalTimes = static_cast<int>(round.winners.size()),
                        .doTimes = 80,
                        .time = 5ms});
    result["_txtLost"].setVisible(round.drawState == DrawState::lost && round.isBought);
    result["_txtAbsent"].setVisible(round.drawState == DrawState::lost && !round.isBought);
    result["_gWon"].setVisible(round.drawState == DrawState::won);
    result["_imgClaimed"].setVisible(round.drawState == DrawState::claimed);
    gUI::onClick(result["_btnGet"], [this, result] { claim(result); });
  }

  void claim(Prefab result) {
    model_.reqGetAward(config_.id, result.whileAlive([screen = screen_, result](const Awards& prizes) {
      result["_gWon"].hide();
      animations::seal(result["_imgClaimed"], {.onComplete = [screen, prizes] {
                         packs::showPrizePopup(screen, "恭喜大人获得锦鲤大奖", prizes);
                       }});
    }));
  }

  Prefab root_;
  Node screen_;
  LuckyBuyViewModel& model_;
  RoundConfig config_;
  GiftPack pack_;
  Prefab panel_;
  gUI::AwardGrid icons_;
};

}  // namespace

void showRound(Node holder, int roundID, Node screen, LuckyBuyViewModel& model) {
  holder.removeChildren();
  const RoundConfig* config = model.config(roundID);
  if (!config || !model.round(roundID)) return;
  const Prefab root = holder.add(build("createRoundView"));
  root.own<RoundView>(root, screen, model, *config);
}

}  // namespace luckyBuy
