// The paid pack: bought over the purchase road, given up, or passed once bought or sold out.
#include "scene/active/whiteReligion/screens/packPoint.hpp"

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "scene/active/whiteReligion/screens/pointScreen.hpp"
#include "scene/active/whiteReligion/screens/sidePanels.hpp"
#include "tools/animations.hpp"

namespace whiteReligion {
namespace {

constexpr int giveUpBehaviour = 8, columns = 4;
constexpr double iconStep = 125, panelExtra = 430, rowFromBottom = 340;

class PackScreen {
 public:
  PackScreen(const Screen& screen, Prefab root, Callback done)
      : screen_(screen), root_(root), done_(std::move(done)), pack_(screen.model->tRMBShopConfig) {}

  void build() {
    root_.rich("_rtxtChat").format("走过路过不要错过");
    animations::popIn(root_["_gChat"]);
    grid_ = root_["_gItems"].add(
        gUI::createAwardIconTable(pack_.items, {.spacing = iconStep, .columns = columns}));
    const double height = double(gUI::awardRowCount(pack_.items, columns)) * iconStep + panelExtra;
    root_["_imgBg"].setHeight(height);
    root_["_gDown"].setY(height - rowFromBottom);
    root_.rich("_rtxtMoney").format("{1}", purchase::productPriceText(pack_.payID));
    gUI::onClick(root_["_btnBuy"], [this] { buy(); });
    gUI::onClick(root_["_btnGo"], [this] { endPoint(screen_, root_, PointState::finished, done_); });
    gUI::onClick(root_["_btnRefuse"], [this] { askGiveUp(); });
    gUI::onClick(root_["_btnClose"], [this] { closePoint(root_, done_); });
    showState();
  }

 private:
  void showState() {
    if (pack_.state == PackPoint::bought) return showBought();
    if (pack_.state != 0) return;
    const bool isLimited = pack_.maxNum > 0;
    root_["_gCurNum"].setVisible(isLimited);
    if (isLimited && pack_.curNum <= 0) return showSoldOut();
    if (isLimited) root_.rich("_rtxtGiftNum").format("剩余数量：{1}/{2}", pack_.curNum, pack_.maxNum);
    showButtons(true);
  }

  void showButtons(bool isOpen) {
    root_["_btnBuy"].setVisible(isOpen);
    root_["_btnRefuse"].setVisible(isOpen);
    root_["_btnGo"].setVisible(!isOpen);
  }

  void showBought() {
    grid_.closeLight();
    root_["_gCurNum"].show();
    root_.rich("_rtxtGiftNum").format("您已成功购买了该礼包");
    showButtons(false);
  }

  void showSoldOut() {
    grid_.closeLight();
    gUI::showTextOption({.texts = {"大人来迟一步，礼包已被抢购一空"}, .showType = ShowType::okOnly});
    root_.rich("_rtxtGiftNum").format("礼包已被抢购一空");
    showButtons(false);
  }

  void buy() {
    const std::shared_ptr<WhiteReligionViewModel> model = screen_.model;
    const Callback shown = root_.whileAlive([this] {
      showBought();
      showRewardPopup(screen_, {.reward = pack_.items, .sCongra = "恭喜大人购买超值礼包获得以下道具"});
    });
    purchase::buy({.payID = pack_.payID,
                   .giftID = pack_.giftID,
                   .awards = pack_.items,
                   .onBought = [model, shown](const gReq::Verified&) mutable {
                     model->markPackBought();
                     shown();
                   }});
  }

  void askGiveUp() {
    whiteReligion::askGiveUp(
        *screen_.model,
        {.question = "放弃将失去礼包购买机会!", .behaviour = giveUpBehaviour, .cancelText = "返回"}, root_,
        [this] { closePoint(root_, done_); });
  }

  const Screen screen_;
  const Prefab root_;
  const Callback done_;
  const PackPoint pack_;
  gUI::AwardGrid grid_;
};

}  // namespace

void openPaidPackPoint(const Screen& screen, Callback done) {
  const Prefab root = openPointLayout(screen, "MysteryShopViewFabs", "createRMBShopView");
  root.own<PackScreen>(screen, root, std::move(done)).build();
}

}  // namespace whiteReligion
