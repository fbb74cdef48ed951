/*
 * Runs the dialogs in which a player picks a count and buys or sells goods on the market. Opening
 * one builds the frame, binds its lines and hands the slider a limit; from then on a change of the
 * slider stores the count and redraws the bound lines. Pressing the deal button checks the hours
 * and the deal's own conditions, then sends the request. On the reply the market is redrawn
 * through `done`, the result shows over the scene's view and the popup goes away, at once for a
 * purchase and after a stamp and a pause for a sale.
 */
#include "scene/active/navigateTrade/screens/dealDialogs.hpp"

#include "cUI/cui.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/widgets/countControl.hpp"
#include "model/userModel.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/navigateTrade/model/deals.hpp"
#include "scene/active/navigateTrade/model/prices.hpp"
#include "scene/active/navigateTrade/screens/businessPieces.hpp"
#include "scene/active/navigateTrade/screens/viewPieces.hpp"
#include "tools/animations.hpp"
#include "util/mathlib.hpp"

namespace navigateTrade {
namespace {

constexpr const char* closedHours = "当前时间未在活动时段中";
constexpr Millis resultDelay = 1000ms;

// A price label in the place of a dialog's placeholder line, which shows nothing once it is there.
void replaceLine(Prefab dialog, std::string_view tag, Node label) {
  const Node line = dialog[tag];
  line.parent().add(label).at(line.x(), line.y());
}

Node dialogPrice(const NavigateTradeViewModel& model, int id, const std::string& text, double amount) {
  return createPriceLabel(model.tNavigation, {.propID = id,
                                              .text = text,
                                              .num = numberText(amount),
                                              .fontSize = 24,
                                              .color = "E6F6FF",
                                              .color2 = "6CFF00"});
}

// A change in price, and the ink it shows in: "--" in the dialog's own where there is nothing to compare.
std::string changeInk(const std::optional<double>& fraction) {
  // The sign is taken from the figure that keepTwo leaves, not from the raw fraction, and zero
  // counts as a rise.
  return !fraction ? "E6F6FF" : keepTwo(*fraction).value >= 0 ? riseColor : "6cff00";
}

// Both dialogs: the frame, its close button and the count.
struct DealDialog {
  Popup popup;
  Prefab root;

  // The count that the slider gives, and what the dialog's lines show of it.
  int64_t count = 0;

  static DealDialog open(Node layer, std::string_view builder) {
    const Popup popup = gUI::openPopup({.parent = layer});
    const DealDialog dialog{popup, popup.add(createBusinessPiece(builder))};
    popup.closeWith(dialog.root["_btnClose"]);
    return dialog;
  }

  // Binds the dialog's lines and lets the slider pick the count, up to `most`.
  const gUI::CountControl& countUpTo(int64_t most, cui::Bindings bindings) {
    root.bind(std::move(bindings));
    // The change callback holds `this`, so call this on the DealDialog at its final address, as
    // the views do with their member. Called on a temporary, it would leave the slider writing
    // into a dead object.
    return root.own<gUI::CountControl>(gUI::CountControlOptions{.sliderHolder = root["_gSlider"],
                                                                .minus = root["_btnSub"],
                                                                .plus = root["_btnAdd"],
                                                                .most = most,
                                                                .slider = {.width = 460},
                                                                .onChange = [this](int64_t now) {
                                                                  count = now;
                                                                  root.update();
                                                                }});
  }
};

// Buys from one market row. The row is a copy taken at opening, so its price and stock stay as the
// player first saw them, while gold and funds are read from the models whenever the lines are
// redrawn.
class BuyView {
 public:
  BuyView(DealPlace place, std::shared_ptr<NavigateTradeViewModel> model, const MarketRow& row, Callback done)
      : place_(place),
        dialog_(DealDialog::open(place.layer, "createBuyView")),
        model_(std::move(model)),
        row_(row),
        done_(std::move(done)) {
    const Prefab root = dialog_.root;
    root["_gIconGood"].add(createGoodIcon(model_->tNavigation, {.propID = row.id}));
    replaceLine(root, "_gText/richText_2", dialogPrice(*model_, row.id, "价格：", row.price));
    const double money = isProp() ? static_cast<double>(userModel::data().gold) : model_->perRank.funds;
    // The limit is worked out from the stock, the purse that fits the item and the price. The
    // dialog opens whatever comes out; a count of 0 is turned down in buy().
    most_ = buyLimit(row.stock, money, row.price);
    counter_ = &dialog_.countUpTo(most_, bindings());
    gUI::onClick(root["_btnBuy"], [this] { buy(); });
  }

 private:
  const TradeItem& item() const { return model_->item(row_.id); }
  // A play prop is bought with gold and goes to the bag; goods with the funds, into the hold.
  bool isProp() const { return item().isPlayProp(); }

  cui::Bindings bindings() const {
    // Sets the row's price against the item's own price, which is the base of the change shown.
    const auto change = [this] { return changeOver(row_.price, item().price); };
    return {{"goodsName", [this] { return item().name; }},
            {"isProp", [this] { return isProp(); }},
            {"isGoods", [this] { return !isProp(); }},
            {"change", [change] { return percentText(change()); }},
            {"changeInk", [change] { return changeInk(change()); }},
            {"count", [this] { return dialog_.count; }},
            {"most", [this] { return most_; }},
            {"money", [this] { return isProp() ? "goldIngot" : "coin"; }},
            {"cost", [this] { return numberText(row_.price * static_cast<double>(dialog_.count)); }},
            {"budget", [this] {
               return isProp() ? Value(userModel::data().gold) : Value(numberText(model_->perRank.funds));
             }}};
  }

  // The hours are checked at the press, not just at opening, because the dialog may still be
  // standing when they run out.
  void buy() const {
    if (!model_->isTimeActive()) {
      gUI::toast(closedHours);
      return;
    }
    // Fixed here and carried into the reply, so that the result tells what was asked even if the
    // slider moves while the request is out.
    const int64_t count = counter_->count();
    if (count == 0) {
      gUI::toast("当前资金不足");
      return;
    }
    model_->reqBuyGoods(
        row_.id, count, row_.price, dialog_.root.whileAlive([this, count](const DealReply& reply) {
          showDealResult(
              place_.view, *model_,
              {.isBuy = true, .propID = row_.id, .asked = count, .reply = reply, .nowPrice = row_.price});
          done_();
          // Comes last, because this callback is tied to the root inside the popup and uses the
          // view's members until here.
          dialog_.popup.removeSelf();
        }));
  }

  DealPlace place_;
  DealDialog dialog_;
  std::shared_ptr<NavigateTradeViewModel> model_;
  MarketRow row_;
  Callback done_;
  int64_t most_ = 0;
  // Points to the control owned by the dialog's root; the constructor sets it before wiring up the
  // click that reads it.
  const gUI::CountControl* counter_ = nullptr;
};

// Sells goods from the store. The price is looked up once, at opening, and serves the sums, the
// request and the result alike. Goods that the market does not list can be opened too: their sums
// show "--" and sell() refuses them.
class SellView {
 public:
  SellView(DealPlace place, std::shared_ptr<NavigateTradeViewModel> model, const StoreRow& row, Callback done)
      : place_(place),
        dialog_(DealDialog::open(place.layer, "createSellView")),
        model_(std::move(model)),
        row_(row),
        done_(std::move(done)),
        held_(row.count) {
    const Prefab root = dialog_.root;
    const auto price = model_->nowPropKey.find(row.goodsID);
    isPriced_ = price != model_->nowPropKey.end();
    // The 0 is a filler that does not reach the player as a price, since isPriced_ is asked before
    // price_ is shown or sent.
    price_ = isPriced_ ? price->second : 0;
    showIcon();
    replaceLine(root, "_gText/richText_2", dialogPrice(*model_, row.goodsID, "成本：", unitCost(row)));
    if (isPriced_)
      replaceLine(root, "_gText/richText_3", dialogPrice(*model_, row.goodsID, "售价：", price_));
    // Made hidden at opening, with its image picked from the prices of that moment; settle()
    // brings it down if something was sold.
    stamp_ = root["_gTag"].add(newImage(saleStamp(row, model_->nowPropKey))).hide();
    counter_ = &dialog_.countUpTo(held_, bindings());
    gUI::onClick(root["_btnBuy"], [this] { sell(); });
  }

 private:
  // Clears the holder first, because settle() calls this again with the smaller count.
  void showIcon() const {
    const Node holder = dialog_.root["_gIconGood"];
    holder.removeChildren();
    holder.add(createGoodIcon(model_->tNavigation, {.propID = row_.goodsID, .num = held_}));
  }

  // `held_` is the live count, while the profit lines use `row_`, whose count and total cost
  // belong together and stay as they were at opening.
  cui::Bindings bindings() const {
    const auto shown = [this](double amount) { return isPriced_ ? numberText(amount) : std::string("--"); };
    const auto profit = [this] { return profitOf(row_, model_->nowPropKey); };
    return {{"goodsName", [this] { return model_->item(row_.goodsID).name; }},
            {"isUnpriced", [this] { return !isPriced_; }},
            {"change", [profit] { return percentText(profit()); }},
            {"changeInk", [profit] { return changeInk(profit()); }},
            {"count", [this] { return dialog_.count; }},
            {"most", [this] { return held_; }},
            {"saleAmount", [this, shown] { return shown(static_cast<double>(dialog_.count) * price_); }},
            {"saleProfit",
             [this, shown] { return shown(saleProfit(dialog_.count, price_, row_.totalCost, row_.count)); }}};
  }

  // The first check that fails decides the message: closed hours, then empty stock, then goods
  // without a price here.
  void sell() {
    if (!model_->isTimeActive()) {
      gUI::toast(closedHours);
      return;
    }
    if (held_ < 1) {
      gUI::toast("库存不足");
      return;
    }
    if (!isPriced_) {
      gUI::toast("本地暂不收购此货物");
      return;
    }
    const int64_t count = counter_->count();
    model_->reqSellGoods(
        row_.goodsID, count, price_,
        dialog_.root.whileAlive([this, count](const DealReply& reply) { settle(count, reply); }));
  }

  // The stamp comes down, the market redraws, and a moment later the result shows.
  void settle(int64_t count, const DealReply& reply) {
    const Prefab root = dialog_.root;
    // Goes by what the reply says was dealt, not by what was asked: with 30 held and 10 dealt, the
    // icon is redrawn with 20.
    held_ = mathlib::subtracted(held_, reply.dealt);
    showIcon();
    // Hiding the button and covering the content keep a second sale from starting while the stamp,
    // the redraw and the pause run.
    root["_gBtnBuy"].hide();
    cui::newMaskLayer(dialog_.popup.content());
    const DealShown shown{
        .isBuy = false, .propID = row_.goodsID, .asked = count, .reply = reply, .nowPrice = price_};
    Sequence(root)
        .await([this, reply](Callback next) {
          // Without a sale there is no stamp to wait for. `next` has to be called on both paths,
          // or the redraw, the result and the removal of the popup would not follow.
          if (reply.dealt <= 0) return next();
          animations::seal(stamp_, {.onComplete = next});
        })
        .call([this] { done_(); })
        .wait(resultDelay)
        .call([this, shown] {
          showDealResult(place_.view, *model_, shown);
          dialog_.popup.removeSelf();
        })
        .play();
  }

  DealPlace place_;
  DealDialog dialog_;
  std::shared_ptr<NavigateTradeViewModel> model_;
  StoreRow row_;
  Callback done_;
  // Starts as the row's count and drops by what is dealt; the icon and the "most" line read it.
  int64_t held_;
  bool isPriced_ = false;  // the market lists the goods
  double price_ = 0;
  Node stamp_;
  const gUI::CountControl* counter_ = nullptr;
};

}  // namespace

void openBuyView(DealPlace place, const std::shared_ptr<NavigateTradeViewModel>& model, const MarketRow& row,
                 Callback done) {
  // The layer owns the view object, because its bindings and click handler go on using `this`
  // after this function returns.
  place.layer.own<BuyView>(place, model, row, std::move(done));
}

void openSellView(DealPlace place, const std::shared_ptr<NavigateTradeViewModel>& model, const StoreRow& row,
                  Callback done) {
  place.layer.own<SellView>(place, model, row, std::move(done));
}

}  // namespace navigateTrade
