// The shop and exchange: the siege's packs, some of them links elsewhere, and points for props.
#include "data/clientData.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/noticeGoto.hpp"
#include "model/deadRising/shopRules.hpp"
#include "model/prop.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/deadRising/screens/panels.hpp"
#include "scene/shared/boss/shopPanel.hpp"
#include "scene/shared/packs/flyOut.hpp"
#include "scene/shared/packs/packCard.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"

namespace deadRising {
namespace {

constexpr packs::PackLines packLook{.lineHeight = 120, .head = 60};
constexpr int shopIndex = 5;
constexpr const char* welfareScene = "active.limitWelfareView";
const boss::ExchangeLook exchangeLook{.cardArt = "assets/newImage/scene/deadRising/box/box2.png",
                                      .pointsArt = "assets/newImage/scene/deadRising/box/box1.png",
                                      .isButtonGreyed = true,
                                      .isSpentPriced = true,
                                      .listHeight = 810};

// The shared tab takes a list of awards and a siege row has one, hence the list of one. The base
// price is copied here; the price for a given number of exchanges comes from getNeedInt in
// showShop.
boss::ExchangeRow exchangeRowOf(const ExchangeRow& row) {
  return {row.id, {row.award}, row.basePrice, row.limit};
}

// The shared exchange tab reads the siege through this.
class SiegeShop : public boss::ShopModel {
 public:
  // The rows are copied once, here, while counts, points and the opening state are read from the
  // model at each call. A shop list that changes later therefore needs a new SiegeShop.
  explicit SiegeShop(std::shared_ptr<DeadRisingViewModel> data) : data_(std::move(data)) {
    for (const ShopRow& row : data_->deadViewInfo.shop) {
      // Server camps get 59 and alliance camps 58, the same two ids that isCharm accepts.
      packs_.push_back({row.id, row.awards, row.price, row.limit, isArea() ? 59 : 58});
    }
    for (const ExchangeRow& row : data_->deadViewInfo.exchange) exchanges_.push_back(exchangeRowOf(row));
  }

  const std::vector<boss::PackRow>& packs() const override { return packs_; }
  int64_t bought(int packID) const override { return data_->getGiftBuyTimes(packID); }
  bool mayBuy() const override { return data_->isOpenNow(); }
  int64_t charmsToday() const override { return data_->qiangHuaTimes; }
  double charmStep() const override { return data_->deadViewInfo.other.charmPercent; }
  void reqBuy(const boss::PackRow& pack, int64_t price, Callback done) override {
    data_->reqShopBuy(pack.id, price, std::move(done));
  }
  const std::vector<boss::ExchangeRow>& exchanges() const override { return exchanges_; }
  int64_t exchanged(int exchangeID) const override { return data_->getExchangeNum(exchangeID); }
  int64_t points() const override { return data_->surplusIntegral; }
  void reqExchange(const boss::ExchangeRow& row, Callback done) override {
    data_->reqShopOfExchange(row.id, std::move(done));
  }

 private:
  bool isArea() const { return data_->isServerCamps; }

  const std::shared_ptr<DeadRisingViewModel> data_;
  std::vector<boss::PackRow> packs_;
  std::vector<boss::ExchangeRow> exchanges_;
};

// Judged by the first award alone, so a pack with such an award further down is treated as an
// ordinary one. The result changes the card's text, the checks before buying and what happens
// after it.
bool isCharm(const ShopRow& row) {
  if (row.awards.empty()) return false;
  const Award& head = row.awards.front();
  return head.kind == Award::Kind::player && (head.id == 58 || head.id == 59);
}

// A pack sold elsewhere shows its first award alone.
int packLines(const ShopRow& row) {
  return packLink(row.kind).to == PackLink::To::here ? packs::packLines(row.awards.size()) : 0;
}

// The card's background and the offset of the card after it both come from this height, so cards
// overlap or gape if one of them is worked out differently.
double heightOf(const ShopRow& row) {
  return mainFabs().number("shopCardHeight") + packs::packLinesHeight(packLines(row), packLook);
}

void follow(const PackLink& link, int rowKind) {
  gMusic::playEffect("button");
  switch (link.to) {
    case PackLink::To::recharge: return runtimeData::gotoRechargeScene();
    case PackLink::To::shop: return gFunc::gotoScene("home.shopView");
    case PackLink::To::welfare: {
      // The scene's model is tested before its tab is asked for. A missing model and a tab that
      // isn't allowed end in the same message, and the player stays where he is.
      const auto welfare = gFunc::getModel(welfareScene);
      if (!welfare || !welfare->getIsNoticeGoto(link.welfareTab).isAllowed)
        return (void)gUI::toast("页面不存在");
      return gFunc::gotoScene(welfareScene, {.values = {{"gotoTab", link.welfareTab}}});
    }
    case PackLink::To::notice: return gUI::gotoOther(rowKind);
    // Packs sold here get a buy button instead of a link, so there is nowhere to go.
    case PackLink::To::here: return;
  }
}

// One card of the packs tab. It keeps its own copy of the row, while the purchase count is read
// from the model whenever the price or the remainder is needed. The card's prefab owns it, so the
// callbacks that capture `this` last as long as the card.
class PackCard {
 public:
  PackCard(Prefab card, std::shared_ptr<DeadRisingViewModel> model, ShopRow row, Node effects)
      : card_(card), model_(std::move(model)), row_(std::move(row)), effects_(effects) {
    // A pack without awards gets a default award, so describe always has something to read.
    const Award head = row_.awards.empty() ? Award{} : row_.awards.front();
    glows_ = packs::fillPackCard(card_, row_.awards, packLines(row_), packLook).glows;
    describe(head);
    card_["_bg"].setHeight(heightOf(row_));
    const PackLink link = packLink(row_.kind);
    // Set before the bindings are made, as is glows_ above: the limit binding and showGlows both
    // read them.
    isSoldHere_ = link.to == PackLink::To::here;
    bindToModel(*model_, card_,
                {{"price", [this] { return price(); }},
                 {"left", [this] { return left(); }},
                 {"hasLimit", [this] { return isSoldHere_ && hasLimit(); }}},
                {.onWritten = [this] { showGlows(); }});
    if (isSoldHere_) {
      buildPrice();
      return;
    }
    card_["_gPrice"].hide();
    // The link and the kind are captured by value, so this button doesn't depend on the PackCard
    // object.
    gUI::createCommonButton({.text = link.caption,
                             .onRelease = [link, kind = row_.kind] { follow(link, kind); },
                             .parent = card_["_gBuy"],
                             .btnNewType = int(link.button)});
  }

 private:
  void describe(const Award& head) const {
    // Must come before the prop test below. A charm's first award is a player attribute, so it
    // would otherwise be shown with a formatted name and no effect text.
    if (isCharm(row_)) {
      card_["_txtName"].setText(clientData::table("baseAttr")[head.id]["name"].text());
      card_["_txtEffect"].setText(
          concat("提高副本门客战斗力", model_->deadViewInfo.other.charmPercent, "%(当天有效)"));
      return;
    }
    if (head.kind != Award::Kind::prop) {
      card_["_txtName"].setText(userModel::getFormatName(head));
      card_["_txtEffect"].hide();
      return;
    }
    card_["_txtName"].setText(propModel::getPropName(head.id));
    // isZombieProp gives the zombie's kind, or 0 for other props, so one value serves as both the
    // test and the key to the name.
    if (const int kind = isZombieProp(head.id)) {
      card_["_txtEffect"].hide();
      card_.rich("_rTxtEffect")
          .setText(markup::format("效果: 可在敌方阵营派遣一只{1}，抵达城门时可获得攻城奖励",
                                  model_->getZombieNameByType(kind)));
      return;
    }
    card_["_txtEffect"].setText(common::firstLine(propModel::getPropEffect(head.id),
                                                  mainFabs().number("shopEffectWidth"),
                                                  mainFabs().number("shopEffectSize")));
  }

  void buildPrice() {
    card_["_gCurrency"].add(gUI::createAwardIcon(row_.price)).setScale(mainFabs().number("shopPriceScale"));
    gUI::createCommonButton(
        {.text = "购买", .onRelease = [this] { buy(); }, .parent = card_["_gBuy"], .btnNewType = 2});
  }

  // A limit of -1 means none. A limit of 0 is a real one and leaves nothing to buy.
  bool hasLimit() const { return row_.limit != -1; }
  // With a limit of 5, three bought leave 2 and seven bought leave 0 rather than -2. An unlimited
  // pack also comes out as 0, so the result means something only together with hasLimit.
  int64_t left() const {
    return std::max<int64_t>(mathlib::subtracted(row_.limit, model_->getGiftBuyTimes(row_.id)), 0);
  }
  // The price depends on how many have been bought, so it can differ after each purchase.
  int64_t price() const {
    return packPrice(row_.price.amount, model_->getGiftBuyTimes(row_.id), row_.priceStep);
  }

  // The award frames glow while the pack can still be bought.
  void showGlows() const {
    // A pack sold elsewhere has no limit to go by here, so its frames stay as fillPackCard left
    // them.
    if (!isSoldHere_) return;
    for (Node shine : glows_) shine.setVisible(!hasLimit() || left() > 0);
  }

  // The checks run from the siege's state to the player's purse, and the first that fails shows
  // its message and sends nothing. Eligibility and a standing gate matter for charms alone. Gold
  // equal to the cost is enough.
  void buy() {
    gMusic::playEffect("button");
    if (!model_->isOpenNow()) return (void)gUI::toast("不在活动时间内无法购买");
    if (isCharm(row_) && model_->isPlayer != 1) return (void)gUI::toast("暂无资格");
    if (isCharm(row_) && model_->myInfo.gateHP <= 0) return (void)gUI::toast("阵营已淘汰无法购买");
    if (hasLimit() && left() <= 0) return (void)gUI::toast("已达到购买上限");
    // Read once, so the sum checked against the gold is the sum sent with the request.
    const int64_t cost = price();
    if (cost > userModel::data().gold) return (void)gUI::toast("元宝不足");
    model_->reqShopBuy(row_.id, cost, card_.whileAlive([this] { bought(); }));
  }

  // A charm has no award to fly out. For other packs the effects layer is raised first, or the
  // flight could pass behind whatever was added after it.
  void bought() const {
    if (isCharm(row_)) return;
    effects_.toFront();
    const Point from = card_["_gBuy"].localToContent();
    for (const Award& award : row_.awards) packs::flyOut(effects_, from, award, {.isShifted = true});
  }

  const Prefab card_;
  const std::shared_ptr<DeadRisingViewModel> model_;
  const ShopRow row_;
  const Node effects_;
  std::vector<Node> glows_;
  bool isSoldHere_ = false;
};

// The builder holds the model and the effects layer by value, because it runs when the tab's
// content is made and this function has returned by then.
boss::ShopTab packsTab(std::shared_ptr<DeadRisingViewModel> model, Node effects) {
  return {"活动商城", [model, effects](Node content) {
            const Prefab tab = content.add(mainFabs().create("createShopTab"));
            bindToModel(*model, tab, {{"gold", [] { return numlib::Y(double(userModel::data().gold)); }}});
            const ScrollView scroll = tab.scroll("_scroll");
            double y = 0;
            // Places start at 1 and step up after use, so the first card is given the numeral for
            // one.
            for (int place = 1; const ShopRow& row : model->deadViewInfo.shop) {
              const Prefab card =
                  scroll.add(mainFabs().create("createPackCard", Value{{"place", numlib::numToCh(place++)}}))
                      .at(scroll.width() / 2, y);
              card.own<PackCard>(card, model, row, effects);
              // The next card starts under this one's full height. A card 200 high with a gap of
              // 10 puts the second at 210. After the last card y is the scroll height, closing gap
              // included.
              y += heightOf(row) + mainFabs().number("shopCardGap");
            }
            scroll.setScrollHeight(y);
          }};
}

void showShop(Siege& siege, Node parent, Callback closed) {
  const std::shared_ptr<DeadRisingViewModel> model = siege.model;
  // The layer is looked up by its tag first, so opening the shop again under the same parent
  // reuses it instead of adding another.
  Node drops = parent.f("gEffectGroup");
  if (!drops) {
    drops = newGroup();
    parent.insertWithTag("gEffectGroup", drops);
  }
  // Shared, since the exchange tab goes on reading it after this function returns.
  const auto shop = std::make_shared<SiegeShop>(model);
  boss::showShopPanel({.parent = parent,
                       .tabs = {packsTab(model, drops.toFront()),
                                boss::exchangeTab(
                                    shop, "积分兑换", "活动积分：{1}",
                                    [model](const boss::ExchangeRow& row, int64_t exchanged) {
                                      return model->getNeedInt(row.id, exchanged);
                                    },
                                    exchangeLook)},
                       .backIndex = shopIndex,
                       .boxSize = 5,
                       .baseHeight = 900,
                       .onComplete = std::move(closed),
                       .tabColor = "newTabDefault",
                       .tabOverColor = "newTabOver"});
}

}  // namespace

// `closed` is copied for both outcomes: on success the panel takes it as its completion callback,
// on refusal the request calls it. The siege is captured by reference and must outlive the
// request.
void openShop(Siege& siege, Node parent, Callback closed) {
  // A refused shop request leaves the shop shut; the caller goes on as if it had closed.
  siege.model->reqActivityShop(
      parent.whileAlive([&siege, parent, closed] { showShop(siege, parent, closed); }), closed);
}

}  // namespace deadRising
