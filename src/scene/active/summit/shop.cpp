// The summit's shop: gold packs and money packs of the contest that is open.
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/purchase/giftPack.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/summit/screens.hpp"
#include "scene/shared/packs/flyOut.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace summit {
namespace {

// The buyLimit that switches off the limit check in refuses. A limit of 0 is a real limit: the
// card shows 0 left and every buy is refused.
constexpr int noLimit = -1;
constexpr int moneyGifts = 8;  // the money packs' gift type

PrefabModule fabs() { return gFabsMgr("active.summitView.summitViewFabs"); }

// A gold pack of `peakGiftConfig` or a money pack of `rmbGift`, as one card shows it.
struct Pack {
  PackKind kind = PackKind::gold;
  int giftID = 0, payID = 0;
  std::string name;
  Awards giftFormat;
  int buyLimit = 0, vipLimit = 0;
  // A gold pack keeps endTime at 0 and ends with the contest's period instead, so read the end
  // through endOf and not from this field.
  int64_t gold = 0, endTime = 0;

  // The values follow the order of the fields, so a field added in the middle shifts the rest. The
  // bare 0 is payID, which a gold pack does not use.
  static Pack from(const Value& row) {
    return {PackKind::gold,
            row["giftID"].asInt(),
            0,
            row["name"].text(),
            Award::listFrom(row["giftFormat"]),
            row["buyLimit"].asInt(),
            row["vipLimit"].asInt(),
            row["gold"].integer()};
  }
  static Pack from(const GiftPack& pack) {
    return {PackKind::money, pack.giftID,   pack.payID, pack.name,   pack.giftFormat,
            pack.buyLimit,   pack.vipLimit, 0,          pack.endTime};
  }
};

// Takes the detail of the first row for this contest. Without such a row the list is empty and the
// tab shows its no-packs state.
std::vector<Pack> goldPacks(int smallType) {
  for (const Value& row : serverData::table("peakGiftConfig")) {
    if (row["smallType"] == smallType) return row["detail"].rows<Pack>();
  }
  return {};
}

// A pack without a product entry has no price to show, and is left out.
std::vector<Pack> moneyPacks(int giftType, int smallType) {
  std::vector<Pack> packs;
  for (const GiftPack& pack : GiftPack::ofType(giftType, smallType)) {
    if (runtimeData::data().productList.contains(pack.payID)) packs.push_back(Pack::from(pack));
  }
  return packs;
}

// The shop's content inside its popup. It sends no request on opening: it reads shopRuns,
// DistrictID and the bought counts that getOpenShop and reqShop left in the model. Tabs rebuild
// the cards, while the one-second tick keeps the countdown and the open state current.
class Shop {
 public:
  Shop(Node view, SummitViewModel& model, Popup popup) : model_(model), view_(view) {
    // getOpenShop sorts shopRuns by start and takes DistrictID from the same first run, so the end
    // and the packs belong to one contest. With no run the end is 0 and the first tick closes the
    // period.
    periodEnd_ = model_.shopRuns.empty() ? 0 : model_.shopRuns.front().aEnd;
    root_ = popup.add(fabs().create("createShopView"));
    popup.closeWith(root_["_btnClose"]);
    gUI::onClick(root_["_btnTab1"], [this] { select(PackKind::gold); });
    gUI::onClick(root_["_btnTab2"], [this] { select(PackKind::money); });
    bindToModel(model_, root_, bindings());
    tick(timelib::getCurTime());
    gFunc::everySecond(root_, [this](int64_t now) { tick(now); });
    select(PackKind::gold);
  }

 private:
  void tick(int64_t now) {
    // Once over, the period stays over.
    if (isOpen_ && periodEnd_ - now < 0) isOpen_ = false;
    root_.update();
  }

  cui::Bindings bindings() {
    return {
        {"gold", [] { return numberText(static_cast<double>(userModel::data().gold)); }},
        {"hasMoneyTab", [] { return !userModel::data().isRmbSummitGift.isOff(); }},
        {"isGoldTab", [this] { return kind_ == PackKind::gold; }},
        {"isMoneyTab", [this] { return kind_ == PackKind::money; }},
        {"hasNoPacks", [this] { return hasNoPacks_; }},
        {"isPeriodOpen", [this] { return isOpen_; }},
        {"isPeriodOver", [this] { return !isOpen_; }},
        {"countdown", [this] { return isOpen_ ? timelib::format(periodEnd_ - timelib::getCurTime()) : ""; }}};
  }

  // The cards are built again for each tab.
  void select(PackKind kind) {
    kind_ = kind;
    root_["_btnTab1"].setGrey(kind == PackKind::gold ? 0 : fabs().number("dimmedTab"));
    root_["_btnTab2"].setGrey(kind == PackKind::money ? 0 : fabs().number("dimmedTab"));
    // Both kinds are looked up by the same contest number; the money packs are narrowed by their
    // gift type as well.
    const std::vector<Pack> packs =
        kind == PackKind::gold ? goldPacks(model_.DistrictID) : moneyPacks(moneyGifts, model_.DistrictID);
    // Set before the update below, which reads it along with kind_ to show the right tab and the
    // empty state.
    hasNoPacks_ = packs.empty();
    root_.update();
    const ScrollView scroll = root_.scroll("_scroll");
    scroll.removeChildren();
    const double x = fabs().number("packX"), gap = fabs().number("packGap");
    // Cards are stacked downwards: two cards 200 high with a gap of 10 stand at 0 and 210, and the
    // scroll height becomes 420, the last gap included.
    double y = 0;
    for (const Pack& pack : packs) {
      const Node card = buildCard(scroll, pack);
      card.at(x, y);
      y += card.height() + gap;
    }
    scroll.setScrollHeight(y);
  }

  int64_t endOf(const Pack& pack) const { return pack.kind == PackKind::gold ? periodEnd_ : pack.endTime; }
  // Asked of the model each time rather than stored in the pack, so that an update after a buy
  // shows the new count.
  int bought(const Pack& pack) const { return model_.getHaveBuy(pack.kind, pack.giftID); }

  Node buildCard(Node parent, const Pack& pack) {
    const PrefabModule layout = fabs();
    const int columns = static_cast<int>(layout.number("packColumns"));
    // At least one row, since a pack without awards would otherwise make the card one row step
    // shorter than its base height. Three rows add two steps.
    const int rows = std::max(1, gUI::awardRowCount(pack.giftFormat, columns));
    const bool hasLimit = pack.buyLimit >= 0;
    const double height = layout.number("packHeight") + layout.number("packRowStep") * (rows - 1);
    const bool isGold = pack.kind == PackKind::gold;
    const Prefab card = parent.add(
        layout.create("createPackCard", {{"height", height},
                                         {"priceY", layout.number(hasLimit ? "priceY" : "lonePriceY")},
                                         {"name", pack.name},
                                         {"price", isGold ? numberText(static_cast<double>(pack.gold))
                                                          : purchase::productPriceText(pack.payID)}}));
    const gUI::AwardGrid grid = card["gIcons"].add(gUI::createAwardIconTable(
        pack.giftFormat, {.spacing = layout.number("packIconStep"), .columns = columns}));
    // The pack is copied into this and the lambdas below: it lives in a vector local to select,
    // and they are called long after that has gone.
    const auto isOver = [this, pack] { return endOf(pack) < timelib::getCurTime(); };
    card.bind({{"isGoldPack", [isGold] { return isGold; }},
               {"isMoneyPack", [isGold] { return !isGold; }},
               {"hasLimit", [hasLimit] { return hasLimit; }},
               {"isOnSale", [isOver] { return !isOver(); }},
               {"isOver", isOver},
               {"limitLeft",
                [this, pack] { return numberText(static_cast<double>(pack.buyLimit) - bought(pack)); }},
               {"hasVip", [pack] { return pack.vipLimit > 0; }},
               {"vipArt", [pack] {
                  return pack.vipLimit > 0 ? fabs().picture("vipDigit", {{"vip", pack.vipLimit}}) : "";
                }}});
    // Changing tabs removes the cards, and an answer may come after that; the update is then
    // dropped instead of reaching a removed card.
    const Callback updateCard = card.whileAlive([card] { card.update(); });
    gUI::onClick(card["btnBuy"], [this, pack, grid, updateCard] { buy(pack, grid, updateCard); });
    return card;
  }

  // Shows the first reason that applies and returns true if there is one. The order decides which
  // message wins: the period, the pack's own end, the buy limit, then the VIP level. With a limit
  // of 3, a third buy passes and a fourth is refused; a vipLimit of 5 lets level 5 in.
  bool refuses(const Pack& pack) const {
    const char* refusal = !isOpen_                                   ? "礼包已过期，请关注活动时间。"
                          : endOf(pack) - timelib::getCurTime() <= 0 ? "特惠礼包已过期！"
                          : pack.buyLimit != noLimit && bought(pack) >= pack.buyLimit
                              ? "该礼包购买次数已达上限！"
                          : pack.vipLimit > userModel::data().vipLV ? "未达到购买要求！"
                                                                    : nullptr;
    if (refusal) gUI::toast(refusal);
    return refusal != nullptr;
  }

  void buy(const Pack& pack, gUI::AwardGrid grid, Callback updateCard) {
    if (refuses(pack)) return;
    // Tied to the root and not to the card, unlike updateCard: it hangs on the shop being open,
    // whichever tab is shown.
    const Callback fly =
        root_.whileAlive([this, grid, pack] { packs::flyOut(view_, grid, pack.giftFormat); });
    if (pack.kind == PackKind::gold) {
      // Guards the screen's part alone. The model takes the gold, the awards and the count in its
      // own answer handler, even if the shop has been closed by then.
      return model_.reqBuyGift(pack.giftID, pack.gold, root_.whileAlive([fly, updateCard] {
        fly();
        updateCard();
      }));
    }
    // Gold packs have already returned above, so closed recharging stops money packs alone.
    if (runtimeData::isRechargeClosed()) return void(gUI::toast("测试版本不支持付费"));
    // The count and the purchase are reported separately: the first refreshes the card, the second
    // sends the awards flying.
    purchase::buy({.payID = pack.payID,
                   .giftID = pack.giftID,
                   .awards = pack.giftFormat,
                   .onCountChanged = updateCard,
                   .onBought = [fly](const gReq::Verified&) { fly(); }});
  }

  // Held by reference, so the model must outlive the popup's content, which owns the shop.
  SummitViewModel& model_;
  Node view_;
  Prefab root_;
  int64_t periodEnd_ = 0;
  // Goes from true to false and never back; a later period needs the shop opened anew.
  bool isOpen_ = true;
  PackKind kind_ = PackKind::gold;
  bool hasNoPacks_ = false;
};

}  // namespace

// Call it after getOpenShop and the answer of reqShop, or the shop shows the packs and counts of
// whatever the model held before. The popup's content owns the Shop, so the two end together.
void openSummitShop(Node view, SummitViewModel& model) {
  const Popup popup =
      gUI::openPopup({.parent = view, .motion = PopupOptions::Motion::none, .isCentred = false});
  popup.content().own<Shop>(view, model, popup);
}

}  // namespace summit
