// The race's own shop tab: speed props and packs of them, for silver or gold, or links elsewhere.
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/areaHorseRace/screens.hpp"
#include "scene/shared/packs/flyOut.hpp"
#include "scene/shared/packs/packCard.hpp"
#include "tools/gMusic.hpp"
#include "util/mathlib.hpp"

namespace areaHorseRace {
namespace {

// Used both to fill a card and to measure it, so that the height reserved in the list matches the
// lines drawn. Change it here and both follow.
constexpr packs::PackLines packLook{.lineHeight = 110, .head = 50};
constexpr int silverID = 2, goldID = 4;

// One card of the shop list. It keeps its own copy of the row, and works out what is left to buy
// from the model's purchase count each time it is asked.
class ShopCard {
 public:
  ShopCard(Prefab card, std::shared_ptr<AreaHorseRaceViewModel> model, ShopRow row, Node effects, Prefab tab)
      : card_(card), model_(std::move(model)), row_(std::move(row)), effects_(effects), tab_(tab) {
    gUI::createNumImg({.num = row_.id, .imgType = 61, .parent = card_["_gNumber"]});
    // The first award is the prop that the card describes; an empty pack falls back to a default
    // Award, so front() is not called on an empty list.
    const Award prop = row_.items.empty() ? Award{} : row_.items.front();
    // Must come before showGlows(), which goes through the glows stored here.
    pack_ = packs::fillPackCard(card_, row_.items, packs::packLines(row_.items.size()), packLook);
    card_.bind(bindings(prop.id));
    // Every card's "拥有数量", whichever pack was bought.
    model_->onChange(card_, Topic::holdings, [this] { card_.update(); });
    card_["_bg"].setHeight(heightOf(row_));
    buildAction();
    showGlows();
  }

  // Static, because raceShopTab needs the height to place the next card, and the constructor uses
  // the same sum for the background.
  static double heightOf(const ShopRow& row) {
    return layout().number("cardHeight") +
           packs::packLinesHeight(packs::packLines(row.items.size()), packLook);
  }

 private:
  // The prop's speed figures are looked up once, when the card is built. The number held and the
  // count left are read again at each update, which is what lets a purchase show.
  cui::Bindings bindings(int propID) const {
    const SpeedProp speed = model_->getPropValue(propID);
    const bool isHere = row_.way == ShopRow::Way::here;
    return {{"name", [propID] { return propModel::getPropName(propID); }},
            {"held", [propID] { return userModel::propNumber(propID); }},
            {"speed", [speed] { return speed.speed; }},
            {"cool", [speed] { return speed.cd; }},
            {"isSoldHere", [isHere] { return isHere; }},
            {"price", [this] { return row_.price.amount; }},
            {"hasLimit", [this, isHere] { return isHere && row_.limit != -1; }},
            {"left", [this] { return std::max<int64_t>(left(), 0); }}};
  }

  void buildAction() {
    // Only a row sold here gets a price icon and a button that leads to buy(); the other two ways
    // just open another scene.
    const Node button = card_["_gBuy"];
    switch (row_.way) {
      case ShopRow::Way::here:
        card_["_gCurrency"].add(gUI::createAwardIcon(row_.price)).setScale(layout().number("priceIconScale"));
        gUI::createCommonButton(
            {.text = "购买", .onRelease = [this] { buy(); }, .parent = button, .btnNewType = 2});
        break;
      case ShopRow::Way::shopScene:
        gUI::createCommonButton(
            {.text = "前往购买",
             .onRelease = [] { gMusic::playEffect("button"), gFunc::gotoScene("home.shopView"); },
             .parent = button,
             .btnNewType = 2});
        break;
      case ShopRow::Way::recharge:
        gUI::createCommonButton(
            {.text = "前往充值",
             .onRelease = [] { gMusic::playEffect("button"), runtimeData::gotoRechargeScene(); },
             .parent = button,
             .btnNewType = 2});
        break;
    }
  }

  // Means something only when the row has a limit: limit 5 with 3 bought leaves 2, but the "no
  // limit" value of -1 would give -4. Callers therefore test for -1 first, and the card's text
  // floors the result at 0.
  int64_t left() const { return mathlib::subtracted(row_.limit, model_->bought(row_.id)); }

  // The pack's shine goes once its limit is spent.
  void showGlows() {
    const bool spent = row_.limit != -1 && left() <= 0;
    for (Node shine : pack_.glows) shine.setVisible(!spent);
  }

  // The checks run in the order hours, limit, currency, and the first that fails shows its toast
  // and ends the call, so no request goes out.
  void buy() {
    gMusic::playEffect("button");
    const boss::Window status = model_->getTimeStatus().status;
    // Buying is allowed before the day's hours as well as during them, so players can stock up
    // ahead of the races.
    if (status != boss::Window::beforeHours && status != boss::Window::open)
      return (void)gUI::toast("不在活动时间内无法购买");
    if (row_.limit != -1 && left() <= 0) return (void)gUI::toast("已达到购买上限");
    if (row_.price.id == silverID && userModel::data().money < row_.price.amount)
      return (void)gUI::toast("银两不足");
    if (row_.price.id == goldID && userModel::data().gold < row_.price.amount)
      return (void)gUI::toast("元宝不足");
    // The handler uses `this`, so it is tied to the card, which may be gone by the time the answer
    // comes.
    model_->reqBuy(row_.asPack(), row_.price.amount, card_.whileAlive([this] { bought(); }));
  }

  void bought() {
    gMusic::playEffect("get1");
    // Raised before the drops are made, so they fly over whatever was added to the parent since.
    effects_.toFront();
    // Each drop sounds its own "get1".
    for (size_t index = 0; index < row_.items.size() && index < pack_.icons.size(); ++index) {
      // Award and icon are paired by index, and the loop stops at the shorter of the two lists.
      packs::flyOut(effects_, pack_.icons[index].localToContent(),
                    propModel::getPropFormat(row_.items[index].id), {.isShifted = true});
    }
    // The glows are set by hand and not through a binding, so updating the card alone would leave
    // them as they were.
    showGlows();
    card_.update();
    // The gold figure is bound on the tab, not on the card, so the tab needs its own update.
    tab_.update();
  }

  const Prefab card_;
  const std::shared_ptr<AreaHorseRaceViewModel> model_;
  const ShopRow row_;
  const Node effects_;
  const Prefab tab_;
  packs::PackIcons pack_;
};

}  // namespace

// The returned builder holds the shared model and reads its shop rows when it runs, not when the
// tab is described.
boss::ShopTab raceShopTab(std::shared_ptr<AreaHorseRaceViewModel> model, Node effects) {
  return {"活动商城", [model, effects](Node content) {
            const Prefab tab = content.add(createPiece("createShopTab")).as<Prefab>();
            tab.bind({{"gold", [] { return userModel::data().gold; }}});
            const ScrollView scroll = tab.scroll("_scroll");
            const double cardGap = layout().number("cardGap");
            // With cards 200 and 260 high and a gap of 10, they stand at 0 and 210, and the scroll
            // height is 480.
            double y = 0;
            for (const ShopRow& row : model->shopRows) {
              const Prefab card = scroll.add(createPiece("createShopCard")).as<Prefab>();
              card.at(layout().number("cardX"), y);
              // The card owns its ShopCard, whose button and binding callbacks hold a bare `this`.
              card.own<ShopCard>(card, model, row, effects, tab);
              y += ShopCard::heightOf(row) + cardGap;
            }
            scroll.setScrollHeight(y);
          }};
}

}  // namespace areaHorseRace
