#include "scene/active/navigateTrade/screens/market.hpp"

#include <cmath>

#include "cUI/richText.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/navigateTrade/model/deals.hpp"
#include "scene/active/navigateTrade/model/prices.hpp"
#include "scene/active/navigateTrade/screens/businessPieces.hpp"
#include "scene/active/navigateTrade/screens/dealDialogs.hpp"
#include "scene/active/navigateTrade/screens/hours.hpp"
#include "scene/active/navigateTrade/screens/viewPieces.hpp"
#include "tools/animations.hpp"
#include "util/numlib.hpp"

namespace navigateTrade {
namespace {

constexpr const char* secondOrders[] = {"涨跌排序", "盈亏排序"};

PrefabModule layout() { return gFabsMgr("active.tradeView.businessViewFabs"); }

// Red for a rise, green for a fall; "--" where there is nothing to compare, in the card's own ink.
std::string changeInk(const std::optional<double>& fraction) {
  return !fraction ? "1E0E00" : keepTwo(*fraction).value >= 0 ? riseColor : "2b7012";
}

// The percentage and its ink, as a card's `change` and `changeInk`.
cui::Bindings changeBindings(const std::optional<double>& fraction) {
  return {{"change", [fraction] { return percentText(fraction); }},
          {"changeInk", [fraction] { return changeInk(fraction); }}};
}

class Market {
 public:
  Market(Node view, Popup popup, Prefab root, std::shared_ptr<NavigateTradeViewModel> model)
      : view_(view),
        popup_(popup),
        root_(root),
        model_(std::move(model)),
        layer_(popup.content().add(newGroup())) {
    countdown_ = createRefreshCountdown(
        model_, {.parent = root_, .onComplete = [this] { reload(); }, .sideX = layout().number("fundsSide")});
    countdown_.row.at(layout().point("fundsAt"));
    showFunds();
    model_->onChange(root_, Topic::goodsRefused, [this] { reload(); });
    model_->onChange(root_, Topic::goods, [this] {
      layer_.removeChildren();
      drawBusinessTab(tab_);
    });
    root_.bind({{"cityID", [this] { return model_->citySelectID; }},
                {"sortName", [this] { return mode() == 1 ? "默认排序" : secondOrders[tab_ - 1]; }},
                {"secondOrder", [this] { return secondOrders[tab_ - 1]; }},
                {"isSortOpen", [this] { return isSortOpen_; }},
                {"isWelcome", [this] { return chat_ == Chat::welcome; }},
                {"isClearance", [this] { return chat_ == Chat::clearance; }},
                {"isDemand", [this] { return chat_ == Chat::demand; }},
                {"clearance", [this] { return chatGoods_; }},
                {"demand", [this] { return chatGoods_; }}});
    gFabInit::initTabGroup({.tTabs = {root_.button("_gTab/tabBtn1"), root_.button("_gTab/tabBtn2")},
                            .onTabClick = [this](int tab) { drawBusinessTab(tab); }});
    gUI::onClick(root_["_btnSelect"], [this] {
      isSortOpen_ = !isSortOpen_;
      root_.update();
    });
    for (const int order : {1, 2})
      gUI::onClick(root_[concat("_GroupSelect/btn", order)], [this, order] { choose(order); });
    popup_.closeWith(root_["_btnClose"]);
  }

 private:
  // The market's own line does not round the funds up.
  void showFunds() const {
    const double total = std::ceil(model_->perRank.totalFunds.value_or(model_->perRank.funds));
    countdown_.showFunds({numlib::Y(model_->perRank.funds), numlib::Y(total)});
  }

  int mode() const { return model_->selectBtnChoose[static_cast<size_t>(tab_ - 1)]; }

  void reload() const { model_->reqCityTrade(model_->citySelectID); }

  void choose(int mode) {
    model_->chooseOrder(tab_, mode);
    drawBusinessTab(tab_);
  }

  void drawBusinessTab(int tab) {
    tab_ = tab;
    isSortOpen_ = false;
    root_["_gScro"].removeChildren();
    list_ = root_["_gScro"].add(createBusinessPiece("createGoodScro")).as<ScrollView>();
    animations::popIn(root_["_gChat"], {});
    shown_ = 0;
    if (tab == 1) {
      drawBuyTab(mode());
    } else {
      drawSellTab(mode());
    }
    root_.update();
  }

  // Two cards a row.
  Prefab addCard(std::string_view builder, cui::Bindings bindings) {
    const Prefab card = list_.add(createBusinessPiece(builder)).as<Prefab>();
    const Point step = layout().point("cardStep");
    card.at(layout().point("cardAt") + Point{step.x * (shown_ % 2), step.y * (shown_ / 2)});
    card.bind(std::move(bindings));
    ++shown_;
    return card;
  }

  Node priceLabel(int id, const std::string& text, double amount) const {
    return createPriceLabel(
        model_->tNavigation,
        {.propID = id, .text = text, .num = numberText(amount), .fontSize = 22, .color = "1E0E00"});
  }

  void drawBuyTab(int mode) {
    for (const MarketRow& row : model_->listGoods(mode)) {
      const TradeItem& item = model_->item(row.id);
      if (row.tag == 1) {
        chat_ = Chat::clearance;
        chatGoods_ = item.name;
      } else if (row.tag == 3 || demand_.empty()) {
        demand_ = item.name;
      }
      if (row.stock == 0) continue;
      cui::Bindings bindings = changeBindings(changeOver(row.price, item.price));
      bindings.emplace_back("goodsName", [name = item.name] { return name; });
      bindings.emplace_back("isProp", [isProp = item.isPlayProp()] { return isProp; });
      bindings.emplace_back("isGoods", [isProp = item.isPlayProp()] { return !isProp; });
      bindings.emplace_back("tag", [tag = row.tag] { return tag; });
      const Prefab card = addCard("createGoodItem", std::move(bindings));
      const double iconScale = layout().number("iconScale");
      card["_gIcon"]
          .add(createGoodIcon(model_->tNavigation, {.propID = row.id, .num = row.stock}))
          .setScale(iconScale);
      card["_txtPrice"]
          .parent()
          .add(priceLabel(row.id, "价格：", row.price))
          .at(card["_txtPrice"].position());
      gUI::onClick(card, [this, row] { openBuyView({view_, layer_}, model_, row, whenDealt()); });
    }
  }

  void drawSellTab(int mode) {
    chat_ = Chat::demand;
    chatGoods_ = demand_.empty() ? "珍奇货物" : demand_;
    for (const StoreRow& row : model_->listStore(mode)) {
      const int arrows = profitArrows(row, model_->nowPropKey);
      cui::Bindings bindings = changeBindings(profitOf(row, model_->nowPropKey));
      bindings.emplace_back("goodsName", [name = model_->item(row.goodsID).name] { return name; });
      for (int count = 1; count <= 3; ++count) {
        bindings.emplace_back(concat("arrows", count), [arrows, count] { return arrows == count; });
      }
      const auto price = model_->nowPropKey.find(row.goodsID);
      const std::optional<double> sale =
          price == model_->nowPropKey.end() ? std::nullopt : std::optional(price->second);
      bindings.emplace_back("hasNoPrice", [sale] { return !sale; });
      const Prefab card = addCard("createGoodItem2", std::move(bindings));
      card["_gIcon"]
          .add(createGoodIcon(model_->tNavigation, {.propID = row.goodsID, .num = row.count}))
          .setScale(layout().number("iconScale"));
      for (const auto& [tag, text, amount] :
           {std::tuple{"_txtPriceBase", "成本：", std::optional(unitCost(row))},
            std::tuple{"_txtPrice", "售价：", sale}}) {
        if (amount) card[tag].parent().add(priceLabel(row.goodsID, text, *amount)).at(card[tag].position());
      }
      gUI::onClick(card, [this, row] { openSellView({view_, layer_}, model_, row, whenDealt()); });
    }
  }

  Callback whenDealt() {
    return root_.whileAlive([this] {
      showFunds();
      drawBusinessTab(tab_);
    });
  }

  Node view_;
  Popup popup_;
  Prefab root_;
  std::shared_ptr<NavigateTradeViewModel> model_;
  Node layer_;  // the deal dialogs
  RefreshCountdown countdown_;
  ScrollView list_;
  int tab_ = 1, shown_ = 0;
  bool isSortOpen_ = false;
  // The merchant's line: his welcome until a tab gives him more to say, and then the last thing it gave.
  enum class Chat { welcome, clearance, demand } chat_ = Chat::welcome;
  std::string chatGoods_;  // what that line names
  std::string demand_;
};

}  // namespace

void openBusinessView(Node view, const std::shared_ptr<NavigateTradeViewModel>& model, Callback onClosed) {
  const Popup popup =
      gUI::openPopup({.parent = view, .motion = PopupOptions::Motion::none, .onClose = [model, onClosed] {
                        onClosed();
                        model->reqEnter2();
                      }});
  const Prefab root = popup.add(createBusinessPiece("createMainView"));
  popup.own<Market>(view, popup, root, model);
}

}  // namespace navigateTrade
