#include "scene/active/navigateTrade/screens/dealDialogs.hpp"

#include "cUI/cui.hpp"
#include "cUI/richText.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/countControl.hpp"
#include "model/userModel.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/navigateTrade/model/deals.hpp"
#include "scene/active/navigateTrade/model/prices.hpp"
#include "scene/active/navigateTrade/screens/businessPieces.hpp"
#include "scene/active/navigateTrade/screens/viewPieces.hpp"
#include "tools/animations.hpp"
#include "util/stringUtil.hpp"

namespace navigateTrade {
namespace {

constexpr const char* closedHours = "当前时间未在活动时段中";
constexpr const char* amountText = "<text color = '6CFF00'>{1}</text>";
constexpr Millis resultDelay = 1000ms;

// A price label in the place of a dialog's placeholder line.
void replaceLine(Prefab dialog, std::string_view tag, Node label) {
  const Node line = dialog[tag];
  line.as<cui::RichText>().setText("");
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

std::string changeMarkup(const std::optional<double>& fraction, std::string_view pattern) {
  const std::string_view color = !fraction ? "E6F6FF" : keepTwo(*fraction).value >= 0 ? riseColor : "6cff00";
  return stringUtil::format(pattern, percentText(fraction), color);
}

std::string quantityLine(int64_t count, int64_t most) {
  return stringUtil::format("数量：<text color = '6CFF00'>{1}</text>/{2}", count, most);
}

// Both dialogs: the frame, its close button and the count.
struct DealDialog {
  Popup popup;
  Prefab root;

  static DealDialog open(Node layer, std::string_view builder) {
    const Popup popup = gUI::openPopup({.parent = layer});
    const DealDialog dialog{popup, popup.add(createBusinessPiece(builder))};
    popup.closeWith(dialog.root["_btnClose"]);
    return dialog;
  }

  const gUI::CountControl& count(int64_t most, Fn<void(int64_t)> onChange) const {
    return root.own<gUI::CountControl>(gUI::CountControlOptions{.sliderHolder = root["_gSlider"],
                                                                .minus = root["_btnSub"],
                                                                .plus = root["_btnAdd"],
                                                                .most = most,
                                                                .slider = {.width = 460},
                                                                .onChange = std::move(onChange)});
  }
};

class BuyView {
 public:
  BuyView(DealPlace place, std::shared_ptr<NavigateTradeViewModel> model, const MarketRow& row, Callback done)
      : place_(place),
        dialog_(DealDialog::open(place.layer, "createBuyView")),
        model_(std::move(model)),
        row_(row),
        done_(std::move(done)) {
    const Prefab root = dialog_.root;
    const TradeItem& item = model_->item(row.id);
    root["_gIconGood"].add(createGoodIcon(model_->tNavigation, {.propID = row.id}));
    root.fill("_gText/txt_1", item.name);
    replaceLine(root, "_gText/richText_2", dialogPrice(*model_, row.id, "价格：", row.price));
    root.rich("_gText/richText_3")
        .setText(item.isPlayProp() ? "购买后将放入背包"
                                   : changeMarkup(changeOver(row.price, item.price),
                                                  "涨跌：<text color = '{2}'>{1}</text>"));
    root["_imgMoney"].as<Image>().setPicture(item.isPlayProp() ? goldPicture : coinPicture);
    const double money =
        item.isPlayProp() ? static_cast<double>(userModel::data().gold) : model_->perRank.funds;
    most_ = buyLimit(row.stock, money, row.price);
    counter_ = &dialog_.count(most_, [this](int64_t count) { show(count); });
    gUI::onClick(root["_btnBuy"], [this] { buy(); });
  }

 private:
  void show(int64_t count) const {
    const Prefab root = dialog_.root;
    const bool isProp = model_->item(row_.id).isPlayProp();
    root.rich("_richTextNum").setText(quantityLine(count, most_));
    const std::string form = concat(amountText, isProp ? "/{3}" : "/{2}");
    root.rich("_richTextMoney")
        .setText(stringUtil::format(form, numberText(row_.price * static_cast<double>(count)),
                                    numberText(model_->perRank.funds), userModel::data().gold));
  }

  void buy() const {
    if (!model_->isTimeActive()) {
      gUI::toast(closedHours);
      return;
    }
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
          dialog_.popup.removeSelf();
        }));
  }

  DealPlace place_;
  DealDialog dialog_;
  std::shared_ptr<NavigateTradeViewModel> model_;
  MarketRow row_;
  Callback done_;
  int64_t most_ = 0;
  const gUI::CountControl* counter_ = nullptr;
};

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
    price_ = isPriced_ ? price->second : 0;
    const auto profit = profitOf(row, model_->nowPropKey);
    showIcon();
    root.fill("_gText/txt_1", model_->item(row.goodsID).name);
    replaceLine(root, "_gText/richText_2", dialogPrice(*model_, row.goodsID, "成本：", unitCost(row)));
    if (isPriced_) {
      replaceLine(root, "_gText/richText_3", dialogPrice(*model_, row.goodsID, "售价：", price_));
    } else {
      root.rich("_gText/richText_3").setText("售价：--");
    }
    root.rich("_gText/richText_4").setText(changeMarkup(profit, "盈亏：<text color = '{2}'>{1}</text>"));
    stamp_ = root["_gTag"].add(newImage(saleStamp(row, model_->nowPropKey))).hide();
    counter_ = &dialog_.count(held_, [this](int64_t count) { show(count); });
    gUI::onClick(root["_btnBuy"], [this] { sell(); });
  }

 private:
  void showIcon() const {
    const Node holder = dialog_.root["_gIconGood"];
    holder.removeChildren();
    holder.add(createGoodIcon(model_->tNavigation, {.propID = row_.goodsID, .num = held_}));
  }

  void show(int64_t count) const {
    const Prefab root = dialog_.root;
    root.rich("_richTextNum").setText(quantityLine(count, held_));
    const auto q = static_cast<double>(count);
    const auto shown = [this](double amount) { return isPriced_ ? numberText(amount) : std::string("--"); };
    root.rich("_richTextMoney1")
        .setText(stringUtil::format(concat("出售金额：", amountText), shown(q * price_)));
    root.rich("_richTextMoney2")
        .setText(stringUtil::format(concat("收获利润：", amountText),
                                    shown(saleProfit(count, price_, row_.totalCost, row_.count))));
  }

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
    held_ -= reply.dealt;
    showIcon();
    root["_gBtnBuy"].hide();
    cui::newMaskLayer(dialog_.popup.content());
    const DealShown shown{
        .isBuy = false, .propID = row_.goodsID, .asked = count, .reply = reply, .nowPrice = price_};
    Sequence(root)
        .await([this, reply](Callback next) {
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
  int64_t held_;
  bool isPriced_ = false;  // the market lists the goods
  double price_ = 0;
  Node stamp_;
  const gUI::CountControl* counter_ = nullptr;
};

}  // namespace

void openBuyView(DealPlace place, const std::shared_ptr<NavigateTradeViewModel>& model, const MarketRow& row,
                 Callback done) {
  place.layer.own<BuyView>(place, model, row, std::move(done));
}

void openSellView(DealPlace place, const std::shared_ptr<NavigateTradeViewModel>& model, const StoreRow& row,
                  Callback done) {
  place.layer.own<SellView>(place, model, row, std::move(done));
}

}  // namespace navigateTrade
