#include "cUI/prefab.hpp"
#include "data/clientData.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/boss/rules.hpp"
#include "model/prop.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/shared/boss/shopPanel.hpp"
#include "scene/shared/packs/flyOut.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace boss {
namespace {

constexpr double packRowHeight = 185, cellStep = 300, cellBottom = 280;
constexpr double middleX = 319, cellListWidth = 650;  // the middle cell's x in a list 650 wide

Prefab create(std::string_view builder, const Value& with = {}) {
  return gFabsMgr("shared.boss.shopPanelFabs").create(builder, with);
}

int64_t priceOf(const ShopModel& model, const PackRow& pack) {
  return pack.isCharm() ? charmPrice(pack.price.amount, model.charmsToday()) : pack.price.amount;
}

void showPrice(Prefab row, int64_t price) {
  row["_gPrice"].removeChildren();
  const Prefab line = row["_gPrice"].add(create(price == 0 ? "createFreePrice" : "createGoldPrice"));
  if (price != 0) line["_txtPrice"].setText(price);
}

class PackLine {
 public:
  PackLine(Prefab row, std::shared_ptr<ShopModel> model, PackRow pack, Node effects, Prefab tab)
      : row_(row), model_(std::move(model)), pack_(std::move(pack)), effects_(effects), tab_(tab) {
    left_ = pack_.limit - model_->bought(pack_.id);
    const Award shown = pack_.awards.empty() ? Award{} : pack_.awards.front();
    row_["_gIcon"].add(gUI::createIconWithNumNotTap(shown));
    if (pack_.isCharm()) {
      row_["_txtName"].setText(clientData::table("baseAttr")[pack_.charmValue]["name"].text());
      row_["_txtEffect"].setText(stringUtil::format("提高副本门客战斗力{1}%(当天有效)", model_->charmStep()));
    } else {
      row_["_txtName"].setText(propModel::getPropName(shown.id));
      row_["_txtEffect"].setText(propModel::getPropEffect(shown.id));
    }
    showPrice(row_, priceOf(*model_, pack_));
    row_["_txtLimit"].setVisible(pack_.limit != -1);
    row_.fill("_txtLimit", std::max<int64_t>(left_, 0));
    gUI::createCommonButton(
        {.text = "购买", .onRelease = [this] { buy(); }, .parent = row_["_gBuy"], .btnNewType = 2});
  }

 private:
  void buy() {
    gMusic::playEffect("button");
    const int64_t price = priceOf(*model_, pack_);
    if (!model_->mayBuy()) return (void)gUI::toast("不在活动时间内无法购买");
    if (pack_.limit != -1 && left_ <= 0) return (void)gUI::toast("已达到购买上限");
    if (price > userModel::data().gold) return (void)gUI::toast("元宝不足");
    model_->reqBuy(pack_, price, row_.whileAlive([this] { bought(); }));
  }

  void bought() {
    if (!pack_.awards.empty()) {
      effects_.toFront();
      packs::flyOut(effects_, row_["_gIcon"].localToContent(), pack_.awards.front(), {.isShifted = true});
    }
    left_ = std::max<int64_t>(left_ - 1, 0);
    row_.fill("_txtLimit", left_);
    tab_["_txtGold"].setText(numlib::Y(double(userModel::data().gold)));
    if (pack_.isCharm()) showPrice(row_, priceOf(*model_, pack_));
  }

  const Prefab row_;
  const std::shared_ptr<ShopModel> model_;
  const PackRow pack_;
  const Node effects_;
  const Prefab tab_;
  int64_t left_ = 0;
};

class ExchangeCell {
 public:
  ExchangeCell(Prefab cell, std::shared_ptr<ShopModel> model, ExchangeRow row, Prefab tab,
               std::string pointsLine, ExchangePrice price, const ExchangeLook& look)
      : cell_(cell),
        model_(std::move(model)),
        row_(std::move(row)),
        tab_(tab),
        pointsLine_(std::move(pointsLine)),
        price_(std::move(price)),
        isButtonGreyed_(look.isButtonGreyed),
        isSpentPriced_(look.isSpentPriced) {
    left_ = row_.limit - model_->exchanged(row_.id);
    const Award shown = row_.awards.empty() ? Award{} : row_.awards.front();
    cell_["_txtName"].setText(userModel::getFormatName(shown));
    icon_ = cell_["_gIcon"].add(gUI::createIconWithNum(shown).hideAmount());
    cell_.fill("_txtCost", cost());
    const Size size = look.buttonSize.value_or(Size{});
    button_ = gUI::createCommonButton({.text = "兑换",
                                       .width = size.width,
                                       .height = size.height,
                                       .onRelease = [this] { exchange(); },
                                       .parent = cell_["_gButton"],
                                       .btnType = look.buttonType,
                                       .btnNewType = look.buttonType != 0 ? 0 : 4});
    refresh();
  }

 private:
  int64_t cost() const { return price_(row_, row_.limit - left_); }

  void refresh() {
    cell_["_gBadge"].hide();
    if (left_ <= 0) {
      if (isSpentPriced_) cell_.fill("_txtCost", cost());
      icon_.setGrey(1);
      if (isButtonGreyed_) button_.setEnabled(false).setGrey(1);
      return;
    }
    cell_["_gBadge"].show();
    cell_["_txtLeft"].setText(left_);
    cell_.fill("_txtCost", cost());
  }

  void exchange() {
    gMusic::playEffect("button");
    if (left_ <= 0) return (void)gUI::toast("已无可兑换次数！");
    if (model_->points() < cost()) return (void)gUI::toast("积分不足");
    model_->reqExchange(row_, cell_.whileAlive([this] { exchanged(); }));
  }

  void exchanged() {
    --left_;
    refresh();
    tab_["_txtPoints"].setText(stringUtil::format(pointsLine_, model_->points()));
    if (row_.awards.empty()) return;
    const Node rise = cell_.add(gUI::createAwardFullEffect({row_.awards.front()}));
    rise.at(cell_["_gButton"].position());
  }

  const Prefab cell_;
  const std::shared_ptr<ShopModel> model_;
  const ExchangeRow row_;
  const Prefab tab_;
  const std::string pointsLine_;
  const ExchangePrice price_;
  const bool isButtonGreyed_, isSpentPriced_;
  Node icon_;
  CommonButton button_;
  int64_t left_ = 0;
};

}  // namespace

ShopTab packTab(std::shared_ptr<ShopModel> model, Node effects, std::string name, PackLook look) {
  return {std::move(name), [model, effects, look](Node content) {
            const Prefab tab =
                content.add(create("createPackTab", {{"listSize", Value::list({650, look.listHeight})}}));
            tab["_txtGold"].setText(userModel::data().gold);
            tab.list("_list").setItems(
                model->packs(), {.rowHeight = packRowHeight},
                [model, effects, tab, look](Node slot, const PackRow& pack, int) {
                  const Prefab row = slot.add(create("createPackRow", {{"packNameColor", look.nameColor}}));
                  row.own<PackLine>(row, model, pack, effects, tab);
                });
          }};
}

ShopTab exchangeTab(std::shared_ptr<ShopModel> model, std::string name, std::string pointsLine,
                    ExchangePrice price, ExchangeLook look) {
  if (!price)
    price = [](const ExchangeRow& row, int64_t exchanged) { return exchangePrice(row.basePrice, exchanged); };
  return {std::move(name), [model, pointsLine, price, look](Node content) {
            const Prefab tab = content.add(
                create("createExchangeTab", {{"pointsArt", look.pointsArt},
                                             {"listSize", Value::list({look.listWidth, look.listHeight})}}));
            tab["_txtPoints"].setText(stringUtil::format(pointsLine, model->points()));
            const ScrollView scroll = tab.scroll("_scroll");
            const std::vector<ExchangeRow>& rows = model->exchanges();
            for (size_t index = 0; index < rows.size(); ++index) {
              const double lineY = double(index / 3) * cellStep;
              const double shift = (look.listWidth - cellListWidth) / 2;
              if (index % 3 == 0 && !look.lineArt.empty())
                scroll.add(create("createExchangeLine", {{"lineArt", look.lineArt}})).moveBy(shift, lineY);
              const Prefab cell = scroll.add(
                  create("createExchangeCell", {{"cardArt", look.cardArt}, {"nameColor", look.nameColor}}));
              cell.at(middleX + shift + (double(index % 3) - 1) * look.cellStep, lineY);
              cell.own<ExchangeCell>(cell, model, rows[index], tab, pointsLine, price, look);
            }
            const double lines = double((rows.size() + 2) / 3);
            scroll.setScrollHeight(lines > 0 ? (lines - 1) * cellStep + cellBottom : 0);
          }};
}

}  // namespace boss
