/*
 * Fills the shop's two tabs: packs sold for gold and awards exchanged for points. Each row or cell
 * is owned by its node and keeps its own count of what is left, taken from the model when the tab
 * is built and lowered after each success. A tap checks the conditions locally, sends the request
 * through the model, and its callback updates first the row and then the tab's line of gold or
 * points. The bindings read their values at each update, so the state has to change before update
 * is called.
 */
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
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace boss {
namespace {

const PrefabModule fabs = gFabsMgr("shared.boss.shopPanelFabs");

Prefab create(std::string_view builder, const Value& with = {}) { return fabs.create(builder, with); }

// A charm's price depends on how many were bought today, so it has to be asked for again after
// each purchase. Other packs keep their listed price.
int64_t priceOf(const ShopModel& model, const PackRow& pack) {
  return pack.isCharm() ? charmPrice(pack.price.amount, model.charmsToday()) : pack.price.amount;
}

// The gold line first shows the whole figure, and its short form once a purchase has changed it.
struct GoldLine {
  bool isShort = false;
};

// One pack's row. It shares the gold line's state with the other rows of its tab, so a purchase in
// one row changes how the common figure is shown.
class PackLine {
 public:
  PackLine(Prefab row, std::shared_ptr<ShopModel> model, PackRow pack, Node effects, Prefab tab,
           std::shared_ptr<GoldLine> gold)
      : row_(row),
        model_(std::move(model)),
        pack_(std::move(pack)),
        effects_(effects),
        tab_(tab),
        gold_(std::move(gold)) {
    // With a limit of 5 and 2 bought, 3 are left. Without a limit the result is negative, as in -1
    // - 2 = -3, so it means nothing until `limit` has been compared with -1.
    left_ = mathlib::subtracted(pack_.limit, model_->bought(pack_.id));
    // A pack without awards is drawn with a default award, so that front() is not called on an
    // empty list.
    const Award shown = pack_.awards.empty() ? Award{} : pack_.awards.front();
    row_["_gIcon"].add(gUI::createIconWithNumNotTap(shown));
    row_.bind(bindings(shown));
    gUI::createCommonButton(
        {.text = "购买", .onRelease = [this] { buy(); }, .parent = row_["_gBuy"], .btnNewType = 2});
  }

 private:
  // Name and effect are worked out once, as they don't change. The price and the remaining count
  // are read at each update, which is how a charm's next price appears after a purchase. A charm
  // takes its name from the attribute table, other packs from their item.
  cui::Bindings bindings(const Award& shown) const {
    const bool isCharm = pack_.isCharm();
    const std::string name = isCharm ? clientData::table("baseAttr")[pack_.charmValue]["name"].text()
                                     : propModel::getPropName(shown.id);
    const std::string effect =
        isCharm ? stringUtil::format("提高副本门客战斗力{1}%(当天有效)", model_->charmStep())
                : propModel::getPropEffect(shown.id);
    return {{"packName", [name] { return name; }},
            {"packEffect", [effect] { return effect; }},
            {"price", [this] { return priceOf(*model_, pack_); }},
            {"isPriced", [this] { return priceOf(*model_, pack_) != 0; }},
            {"isFree", [this] { return priceOf(*model_, pack_) == 0; }},
            {"hasLimit", [this] { return pack_.limit != -1; }},
            {"buysLeft", [this] { return std::max<int64_t>(left_, 0); }}};
  }

  // The hours are checked first, then the limit, then the gold, and the first failure gives its
  // toast and stops. The price is read once, so the amount compared with the gold is the amount
  // sent. Gold equal to the price is enough.
  void buy() {
    gMusic::playEffect("button");
    const int64_t price = priceOf(*model_, pack_);
    if (!model_->mayBuy()) return (void)gUI::toast("不在活动时间内无法购买");
    if (pack_.limit != -1 && left_ <= 0) return (void)gUI::toast("已达到购买上限");
    if (price > userModel::data().gold) return (void)gUI::toast("元宝不足");
    model_->reqBuy(pack_, price, row_.whileAlive([this] { bought(); }));
  }

  // Runs only after a successful purchase, when the player's gold is already up to date. The count
  // is lowered here rather than read again, and held at 0, which also covers a pack without a
  // limit.
  void bought() {
    if (!pack_.awards.empty()) {
      effects_.toFront();
      packs::flyOut(effects_, row_["_gIcon"].localToContent(), pack_.awards.front(), {.isShifted = true});
    }
    left_ = std::max<int64_t>(mathlib::subtracted(left_, 1), 0);
    row_.update();
    // Has to be set before the tab updates, or the new amount would still be written in full.
    gold_->isShort = true;
    tab_.update();
  }

  const Prefab row_;
  const std::shared_ptr<ShopModel> model_;
  const PackRow pack_;
  const Node effects_;
  const Prefab tab_;
  const std::shared_ptr<GoldLine> gold_;
  int64_t left_ = 0;
};

// One award's cell. `left_` decides whether it can be used, and `shownCost_` is kept apart from
// the current cost so that a spent cell can go on showing an earlier price.
class ExchangeCell {
 public:
  ExchangeCell(Prefab cell, std::shared_ptr<ShopModel> model, ExchangeRow row, Prefab tab,
               ExchangePrice price, const ExchangeLook& look)
      : cell_(cell),
        model_(std::move(model)),
        row_(std::move(row)),
        tab_(tab),
        price_(std::move(price)),
        isButtonGreyed_(look.isButtonGreyed),
        isSpentPriced_(look.isSpentPriced) {
    // The count left comes first, because cost() works back from it. With a limit of 5 and 2 made,
    // `left_` is 3, and cost() asks for the price after 5 - 3 = 2 exchanges. A limit of 0 gives a
    // cell that is spent from the start.
    left_ = mathlib::subtracted(row_.limit, model_->exchanged(row_.id));
    shownCost_ = cost();
    const Award shown = row_.awards.empty() ? Award{} : row_.awards.front();
    icon_ = cell_["_gIcon"].add(gUI::createIconWithNum(shown).hideAmount());
    const Size size = look.buttonSize.value_or(Size{});
    // Only one of the two art numbers is set: an old art leaves `btnNewType` at 0, and without one
    // the new art is used with `btnType` at 0.
    button_ = gUI::createCommonButton({.text = "兑换",
                                       .width = size.width,
                                       .height = size.height,
                                       .onRelease = [this] { exchange(); },
                                       .parent = cell_["_gButton"],
                                       .btnType = look.oldButtonArt.value_or(0),
                                       .btnNewType = look.oldButtonArt ? 0 : newButtonArt});
    cell_.bind({{"awardName", [name = userModel::getFormatName(shown)] { return name; }},
                {"cost", [this] { return shownCost_; }},
                {"hasLeft", [this] { return left_ > 0; }},
                {"exchangesLeft", [this] { return left_; }}});
    // Must follow the creation of the icon and the button, as spend() changes both.
    if (left_ <= 0) spend();
  }

 private:
  static constexpr int newButtonArt = 4;

  int64_t cost() const { return price_(row_, mathlib::subtracted(row_.limit, left_)); }

  // A spent cell keeps the price last paid, unless the event shows the next one.
  void spend() {
    icon_.setGrey(1);
    // Without this flag the button of a spent cell still takes taps and answers them with a toast.
    if (isButtonGreyed_) button_.setEnabled(false).setGrey(1);
  }

  // The count is checked before the points, so a spent cell says so even when points are short
  // too. Points equal to the cost are enough.
  void exchange() {
    gMusic::playEffect("button");
    if (left_ <= 0) return (void)gUI::toast("已无可兑换次数！");
    if (model_->points() < cost()) return (void)gUI::toast("积分不足");
    model_->reqExchange(row_, cell_.whileAlive([this] { exchanged(); }));
  }

  // With a limit of 3, the last exchange takes `left_` from 1 to 0. The cell then keeps the price
  // after 2 exchanges, which was just paid, or moves to the price after 3 if `isSpentPriced_` is
  // set. This has to be settled before the cell updates.
  void exchanged() {
    --left_;
    if (left_ > 0 || isSpentPriced_) shownCost_ = cost();
    cell_.update();
    if (left_ <= 0) spend();
    tab_.update();
    // A row without awards has nothing to show rising, but its counts and the points line are
    // already updated by now.
    if (row_.awards.empty()) return;
    const Node rise = cell_.add(gUI::createAwardFullEffect({row_.awards.front()}));
    rise.at(cell_["_gButton"].position());
  }

  const Prefab cell_;
  const std::shared_ptr<ShopModel> model_;
  const ExchangeRow row_;
  const Prefab tab_;
  const ExchangePrice price_;
  const bool isButtonGreyed_, isSpentPriced_;
  Node icon_;
  CommonButton button_;
  int64_t left_ = 0, shownCost_ = 0;
};

// Three cells to a line; a wider list keeps them centred.
void addExchangeCells(const Prefab& tab, const std::shared_ptr<ShopModel>& model, const ExchangePrice& price,
                      const ExchangeLook& look) {
  const ScrollView scroll = tab.scroll("_scroll");
  const double lineStep = fabs.number("cellLineStep"), middleX = fabs.number("middleCellX");
  // Half the extra width of the list, added to strips and cells alike, so that the whole grid
  // moves to the middle.
  const double shift = (look.listWidth - fabs.number("cellListWidth")) / 2;
  const std::vector<ExchangeRow>& rows = model->exchanges();
  for (size_t index = 0; index < rows.size(); ++index) {
    // Integer division gives the line and the remainder the column: index 4 is the middle cell of
    // the second line, index 5 lies one `cellStep` to its right.
    const double lineY = double(index / 3) * lineStep;
    // The strip is added with the first cell of its line, before it, so that the cells are drawn
    // over it.
    if (index % 3 == 0 && !look.lineArt.empty())
      scroll.add(create("createExchangeLine", {{"lineArt", look.lineArt}})).moveBy(shift, lineY);
    const Prefab cell =
        scroll.add(create("createExchangeCell", {{"cardArt", look.cardArt}, {"nameColor", look.nameColor}}));
    cell.at(middleX + shift + (double(index % 3) - 1) * look.cellStep, lineY);
    cell.own<ExchangeCell>(cell, model, rows[index], tab, price, look);
  }
  // Rounds up to full lines: 7 rows give (7 + 2) / 3 = 3 lines, and the height is two line steps
  // plus the bottom part. No rows give 0 instead of a negative step.
  const double lines = double((rows.size() + 2) / 3);
  scroll.setScrollHeight(lines > 0 ? (lines - 1) * lineStep + fabs.number("cellBottom") : 0);
}

}  // namespace

// The returned function may run many times, once for each time the tab is chosen, so it captures
// copies and shares the model. Its GoldLine is new at each run, so the gold is written in full
// again after a switch of tabs.
ShopTab packTab(std::shared_ptr<ShopModel> model, Node effects, std::string name, PackLook look) {
  return {std::move(name), [model, effects, look](Node content) {
            const Prefab tab =
                content.add(create("createPackTab", {{"listSize", Value::list({650, look.listHeight})}}));
            const auto gold = std::make_shared<GoldLine>();
            tab.bind({{"gold", [gold] {
                         const int64_t held = userModel::data().gold;
                         return gold->isShort ? numlib::Y(double(held)) : std::to_string(held);
                       }}});
            tab.list("_list").setItems(
                model->packs(), {.rowHeight = fabs.number("packRowHeight")},
                [model, effects, tab, look, gold](Node slot, const PackRow& pack, int) {
                  const Prefab row = slot.add(create("createPackRow", {{"packNameColor", look.nameColor}}));
                  // The row's node owns the line, whose button and bindings capture its address.
                  row.own<PackLine>(row, model, pack, effects, tab, gold);
                });
          }};
}

ShopTab exchangeTab(std::shared_ptr<ShopModel> model, std::string name, std::string pointsLine,
                    ExchangePrice price, ExchangeLook look) {
  // An empty price function is replaced here, before the builder copies it, so the cells can call
  // theirs without a check.
  if (!price)
    price = [](const ExchangeRow& row, int64_t exchanged) { return exchangePrice(row.basePrice, exchanged); };
  return {std::move(name), [model, pointsLine, price, look](Node content) {
            const Prefab tab = content.add(
                create("createExchangeTab", {{"pointsArt", look.pointsArt},
                                             {"listSize", Value::list({look.listWidth, look.listHeight})}}));
            tab.bind({{"pointsLine",
                       [model, pointsLine] { return stringUtil::format(pointsLine, model->points()); }}});
            addExchangeCells(tab, model, price, look);
          }};
}

}  // namespace boss
