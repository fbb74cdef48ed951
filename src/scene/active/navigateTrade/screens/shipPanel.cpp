/*
 * Fills the popup for one ship and handles the upgrade of the player's own. The texts are bindings
 * over level_, the ship info and the model, joined by those of a RobberyPanel that handles the
 * funds, props and log. Opening it lists the hold for an own ship or the robbery props for
 * another's. A successful upgrade plays an effect, takes the new level from the model and redraws
 * the ship through showShip.
 */
#include "scene/active/navigateTrade/screens/shipPanel.hpp"

#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/navigateTrade/model/prices.hpp"
#include "scene/active/navigateTrade/screens/robbery.hpp"
#include "scene/active/navigateTrade/screens/viewPieces.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"

namespace navigateTrade {
namespace {

constexpr const char* green = "6cff00";
constexpr const char* red = "DF320A";

double named(std::string_view name) { return gFabsMgr("active.tradeView.tradeViewFabs").number(name); }

class ShipPanel {
 public:
  ShipPanel(Node view, const std::shared_ptr<NavigateTradeViewModel>& model, const ShipInfo& info,
            Popup popup, const Callback& onClosed)
      : view_(view),
        model_(model),
        info_(info),
        popup_(popup),
        panel_(popup.add(createPiece("createShipInfoView"))) {
    // Set before the bindings are made and the panel is drawn, as both work from it; info_ keeps
    // the level the ship had on opening.
    level_ = info.level;
    // The panel node owns this object and robbery_ only points to it. It has to exist before
    // bindings() runs, because that merges in its entries.
    robbery_ = &panel_.own<RobberyPanel>(view, model, panel_, info, [this] { popup_.removeSelf(); });
    bindToModel(*model_, panel_, bindings());
    // A model change can alter the width of the gold text, so the icon and text are centred again.
    model_->onChange(panel_, [this] { fitCost(); });
    // Noted before showShip updates the panel, so the first update already has the target's funds.
    robbery_->noteTarget(info.funds, info.totalFunds);
    showShip();
    robbery_->listLog();
    if (info.owner.isOwn()) {
      model->saveConfigSpeed(level_);
      listStore();
    } else {
      robbery_->listProps();
    }
    gUI::onClick(panel_["_btnUp"], [this] { upgrade(); });
    popup_.closeWith(panel_["_btnClose"], onClosed);
  }

 private:
  const NavigateTradeViewModel& model() const { return *model_; }
  bool isTop() const { return level_ >= model().tradeViewInfo.topLevel(); }
  int64_t cost() const { return model().tradeViewInfo.ship(level_).upgradeGold; }

  cui::Bindings bindings() {
    const auto row = [this] { return model().tradeViewInfo.ship(level_); };
    // At the top level this is an empty row, so the table is not asked for a level beyond its
    // last.
    const auto next = [this] { return isTop() ? ShipRow{} : model().tradeViewInfo.ship(level_ + 1); };
    cui::Bindings bindings{
        {"isOwnShip", [this] { return info_.owner.isOwn(); }},
        {"isOthersShip", [this] { return !info_.owner.isOwn(); }},
        // The hold as it was listed on opening.
        {"hasNoStore", [empty = model().tMyStore.empty()] { return empty; }},
        {"level", [this] { return level_; }},
        {"isTop", [this] { return isTop(); }},
        {"nextLevel", [this] { return int64_t{level_} + 1; }},
        {"nextSailMinutes", [next] { return next().sailMinutes; }},
        {"nextRobPercent", [next] { return next().robPercent; }},
        {"sailMinutes", [row] { return row().sailMinutes; }},
        {"robPercent", [row] { return row().robPercent; }},
        {"ownerName", [this] { return info_.name.empty() ? userModel::data().nickName : info_.name; }},
        {"ownerArea", [this] { return gFunc::getPlatString(info_.owner.areaType); }},
        {"allianceName", [this] { return info_.allianceName; }},
        {"canUpgrade", [this] { return !isTop(); }},
        {"gold", [] { return numlib::YW(static_cast<double>(userModel::data().gold)); }},
        {"upgradeGold", [this] { return cost(); }},
        {"goldInk", [this] { return cost() > userModel::data().gold ? red : green; }}};
    std::ranges::move(robbery_->bindings(), std::back_inserter(bindings));
    return bindings;
  }

  // Centres the gold icon and the amount as a pair; at the top level there is no upgrade to pay
  // for, so it does nothing.
  void fitCost() const {
    if (!isTop()) layout::centerInX(0, named("costGap"), {panel_["_imgGold"], panel_["_richTxtGold"]});
  }

  // The ship of this level on its sea, with what the next level brings.
  void showShip() {
    // The texts are updated first so that fitCost measures those of the current level. The sea is
    // emptied below because this runs again after each upgrade and would otherwise stack ships.
    panel_.update();
    fitCost();
    const Node sea = panel_["_container"];
    sea.removeChildren();
    sea.add(gUI::createEffectSprite({.name = "navigate/sea", .time = 6000ms, .loop = 0}))
        .setScale(named("seaScale"));
    sea.add(createShipImage(level_, ShipLook::skeleton))
        .at(gFabsMgr("active.tradeView.tradeViewFabs").point("shipOnSeaAt"));
  }

  // Lays the goods out in two columns, left for even indexes and right for odd. Five goods take (5
  // + 1) / 2 = 3 lines, the fifth alone on the left of the third, centred at 2.5 line heights. An
  // empty hold leaves lineHeight at 0, so there is no foot picture and the scroll height is just
  // the gap.
  void listStore() {
    const std::vector<StoreRow>& rows = model().tMyStore;
    const ScrollView list = panel_.scroll("_scrollView");
    const double middle = list.width() / 2, column = named("storeColumnX"), lineGap = named("storeLineGap");
    double lineHeight = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      const StoreRow& row = rows[i];
      const Prefab item = list.add(createPiece("createMyStoreItemView"));
      lineHeight = item.height() + lineGap;
      item.at(i % 2 == 0 ? middle - column : middle + column,
              lineHeight * static_cast<double>(i / 2) + lineHeight / 2);
      item.bind({{"name", [name = model().item(row.goodsID).name] { return name; }},
                 {"unitCost", [cost = numlib::Y(floorTwo(row.count > 0 ? row.totalCost / row.count : 0),
                                                2)] { return cost; }},
                 {"totalCost", [cost = numlib::YW(row.totalCost, 2)] { return cost; }}});
      item["_gProp"].add(createGoodIcon(model().tNavigation, {.propID = row.goodsID, .num = row.count}));
      // The right column's flourish faces the other way.
      if (i % 2 == 1) item["_imgSide"].setX(-item["_imgSide"].x()).setXScale(-1);
    }
    const double height = lineHeight * static_cast<double>((rows.size() + 1) / 2);
    if (!rows.empty()) list.add(newImage(picture("storeFoot"))).at(middle, height);
    list.setScrollHeight(height + lineGap);
  }

  // The checks run in order and the first that fails ends the attempt: active hours, the player's
  // standing, top level, then gold. The first three answer with a toast, while too little gold
  // opens the recharge page.
  void upgrade() {
    if (!model().isTimeActive()) {
      gUI::toast("当前时间未在活动时段中");
      return;
    }
    if (userModel::data().isPlayer == 2) {
      gUI::toast("大人暂无资格，无法升级");
      return;
    }
    if (isTop()) {
      gUI::toast("船只等级已达上限");
      return;
    }
    if (userModel::data().gold < cost()) {
      gUI::gotoRecharge();
      return;
    }
    // Copied now because the answer comes later and needs the level the request was made from, to
    // set the old figures beside the new.
    const int from = level_;
    // The callback uses this object, so it is tied to the life of the panel.
    model_->reqUpShip(cost(), panel_.whileAlive([this, from] {
      gMusic::playEffect("particleLight");
      const ShipRow old = model().tradeViewInfo.ship(from), next = model().tradeViewInfo.ship(from + 1);
      showUpEffect(view_,
                   {from, old.sailMinutes, old.robPercent, from + 1, next.sailMinutes, next.robPercent});
      // Read back from the model, not counted up here, and set before showShip because the
      // bindings and the ship image depend on it.
      level_ = model().tMyShipInfo.level;
      showShip();
      model_->reqEnter2();
    }));
  }

  Node view_;
  std::shared_ptr<NavigateTradeViewModel> model_;
  ShipInfo info_;
  Popup popup_;
  Prefab panel_;
  RobberyPanel* robbery_ = nullptr;
  int level_ = 0;
};

}  // namespace

Popup showShipInfo(Node view, const std::shared_ptr<NavigateTradeViewModel>& model, const ShipInfo& info,
                   Callback onClosed) {
  const Popup popup = gUI::openPopup({.parent = view, .maskAlpha = 0.5});
  // The popup owns the ShipPanel, so the object needs no other holder and the caller only gets the
  // popup handle.
  popup.own<ShipPanel>(view, model, info, popup, onClosed);
  return popup;
}

}  // namespace navigateTrade
