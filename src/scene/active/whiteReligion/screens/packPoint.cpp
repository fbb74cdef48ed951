// The paid pack: bought over the purchase road, given up, or passed once bought or sold out.
#include "scene/active/whiteReligion/screens/packPoint.hpp"

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "scene/active/whiteReligion/screens/pointScreen.hpp"
#include "scene/active/whiteReligion/screens/sidePanels.hpp"
#include "tools/animations.hpp"

namespace whiteReligion {
namespace {

constexpr int giveUpBehaviour = 8;

PrefabModule fabs() { return gFabsMgr("active.whiteReligionView.MysteryShopViewFabs"); }

class PackScreen {
 public:
  PackScreen(const Screen& screen, Prefab root, Callback done)
      : screen_(screen), root_(root), done_(std::move(done)), pack_(screen.model->tRMBShopConfig) {}

  // The items must be placed before the bindings are attached, because dimWhenClosed() runs after
  // each write and needs `grid_` to be set.
  void build() {
    animations::popIn(root_["_gChat"]);
    placeItems();
    bindToModel(*screen_.model, root_, bindings(), {.onWritten = [this] { dimWhenClosed(); }});
    gUI::onClick(root_["_btnBuy"], [this] { buy(); });
    gUI::onClick(root_["_btnGo"], [this] { endPoint(screen_, root_, PointState::finished, done_); });
    gUI::onClick(root_["_btnRefuse"], [this] { askGiveUp(); });
    gUI::onClick(root_["_btnClose"], [this] { closePoint(root_, done_); });
    // Told once, on opening, and only for a pack that is still open; a buyer who returns gets the
    // stock line instead.
    if (isOpen() && isSoldOut())
      gUI::showTextOption({.texts = {"大人来迟一步，礼包已被抢购一空"}, .showType = ShowType::okOnly});
  }

 private:
  // The panel grows with the rows of items, and the buttons stay at its foot.
  void placeItems() {
    const int columns = int(fabs().number("packColumns"));
    const double step = fabs().number("packIconStep");
    grid_ =
        root_["_gItems"].add(gUI::createAwardIconTable(pack_.items, {.spacing = step, .columns = columns}));
    // Three rows at a step of 80 with an extra of 40 give a panel 280 high.
    const double height =
        double(gUI::awardRowCount(pack_.items, columns)) * step + fabs().number("packPanelExtra");
    root_["_imgBg"].setHeight(height);
    root_["_gDown"].setY(height - fabs().number("packRowFromBottom"));
  }

  // Any other state leaves the panel as the layout has it.
  int state() const { return screen_.model->tRMBShopConfig.state; }
  // State 0 is open. A state that is neither 0 nor bought counts as not open and not bought, a
  // third case the bindings below also have to cover.
  bool isOpen() const { return state() == 0; }
  bool isBought() const { return state() == PackPoint::bought; }
  bool isLimited() const { return pack_.maxNum > 0; }
  // A maximum of 0 means no limit, so such a pack does not sell out even with a count of 0.
  bool isSoldOut() const { return isLimited() && pack_.curNum <= 0; }

  // Bought wins over every other case. An open pack with 3 of 10 left reads 3/10; an unlimited one
  // gets the bare label, whose count is hidden by `showsCount`.
  std::string stock() const {
    if (isBought()) return "您已成功购买了该礼包";
    if (!isOpen() || !isLimited()) return "剩余数量：";
    if (isSoldOut()) return "礼包已被抢购一空";
    return concat("剩余数量：", pack_.curNum, "/", pack_.maxNum);
  }

  // An open pack in stock can only be bought, and a sold out or bought one can only be passed. In
  // any other state both buttons are enabled.
  cui::Bindings bindings() const {
    return {
        {"price", [this] { return purchase::productPriceText(pack_.payID); }},
        {"stock", [this] { return stock(); }},
        {"showsCount", [this] { return !isOpen() || isLimited(); }},
        {"mayBuy", [this] { return isOpen() ? !isSoldOut() : !isBought(); }},
        {"mayGoOn", [this] { return !isOpen() || isSoldOut(); }},
    };
  }

  void dimWhenClosed() const {
    if (isBought() || (isOpen() && isSoldOut())) grid_.closeLight();
  }

  // The model is held by the purchase callback itself, so a payment confirmed after the screen has
  // closed is still marked as bought. Only the reward popup depends on the screen being alive.
  void buy() {
    const std::shared_ptr<WhiteReligionViewModel> model = screen_.model;
    const Callback shown = root_.whileAlive([this] {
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
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // shared function.
    whiteReligion::askGiveUp(
        *screen_.model,
        {.question = "放弃将失去礼包购买机会!", .behaviour = giveUpBehaviour, .cancelText = "返回"}, root_,
        [this] { closePoint(root_, done_); });
  }

  const Screen screen_;
  const Prefab root_;
  const Callback done_;
  // A copy taken on opening, so items, price and counts stay fixed while the screen is up. Only
  // the state is read from the live model, which is how markPackBought() can reach the bindings.
  const PackPoint pack_;
  gUI::AwardGrid grid_;
};

}  // namespace

void openPaidPackPoint(const Screen& screen, Callback done) {
  const Prefab root = openPointLayout(screen, "MysteryShopViewFabs", "createRMBShopView");
  root.own<PackScreen>(screen, root, std::move(done)).build();
}

}  // namespace whiteReligion
