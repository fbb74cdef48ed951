// The mystery shop: buying one state finishes the point; leaving it gives the point up or keeps it for later.
#include "scene/active/whiteReligion/screens/mysteryShopPoint.hpp"

#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/servant.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "scene/active/whiteReligion/model/pointTexts.hpp"
#include "scene/active/whiteReligion/screens/pointScreen.hpp"
#include "tools/animations.hpp"
#include "tools/layout.hpp"
#include "util/numlib.hpp"

namespace whiteReligion {
namespace {

constexpr int leaveBehaviour = 10, offerSlots = 3;
constexpr Millis lightTurn = 5000ms;

PrefabModule fabs() { return gFabsMgr("active.whiteReligionView.MysteryShopViewFabs"); }

class MysteryShop {
 public:
  MysteryShop(const Screen& screen, Prefab root, Callback done)
      : screen_(screen), root_(root), done_(std::move(done)) {}

  void build() {
    const PlayerData& player = userModel::data();
    bindToModel(*screen_.model, root_,
                {{"silver", [&player] { return numlib::Y(double(player.money)); }},
                 {"gold", [&player] { return numlib::Y(double(player.gold)); }}},
                {.onWritten = [this] { placeHoldings(); }});
    animations::popIn(root_["_gChat"]);
    // A slot the server left empty shows no offer at all, rather than a sample with a dead button.
    for (int slot = 1; slot <= offerSlots; ++slot) root_.piece(concat("_gItems/item", slot)).hide();
    for (const Offer& offer : screen_.model->tMysteryShopConfig) {
      if (offer.slot >= 1 && offer.slot <= offerSlots) fillOffer(offer);
    }
    gUI::onClick(root_["_btnClose"], [this] { askLeave(); });
  }

 private:
  // The figures' widths change with them, so each line is laid out again after they are written.
  void placeHoldings() const {
    const double gap = fabs().number("currencyGap");
    layout::leftInX(0, gap,
                    {root_["_gMoney/_txtGoldTip"], root_["_gMoney/imgMoney"], root_["_txtMoneyValue"]});
    layout::leftInX(0, gap, {root_["_gGold/imgGold"], root_["_txtGoldValue"]});
    layout::centerInX(fabs().number("holdingsX"), fabs().number("holdingsGap"),
                      {root_["_gMoney"], root_["_gGold"]});
  }

  void fillOffer(const Offer& offer) {
    const Prefab item = root_.piece(concat("_gItems/item", offer.slot));
    item.show();
    const OfferTexts texts = OfferTexts::of(offer, servantModel::getName(offer.servantID));
    // An offer stands as it came for as long as the shop is open.
    item.bind(
        {{"backdrop", [isPower = offer.kind == Offer::Kind::power] { return isPower ? 1 : 2; }},
         {"name", [name = texts.name] { return name; }},
         {"effect", [effect = texts.effect] { return effect; }},
         // The currency's own resource number names its icon.
         {"currency", [isSilver = offer.isSilver] { return isSilver ? 2 : 4; }},
         {"cost", [cost = offer.cost] { return numlib::Y(double(cost)); }},
         {"power", [id = offer.servantID] { return numlib::YW(double(servantModel::getFightValue(id))); }}});
    layout::rightInX(item["_txtCostTip"].x(), fabs().number("currencyGap"),
                     {item["_txtCostTip"], item["_gRes"], item["_txtCostValue"]});
    item["Mask_2/_gServant"].add(servantModel::createFullBody(offer.servantID));
    gUI::onClick(item["_btnBuy"], [this, offer, gained = texts.gained] { buy(offer, gained); });
  }

  void buy(const Offer& offer, const std::string& gained) {
    const PlayerData& player = userModel::data();
    const Callback send = root_.whileAlive([this, offer, gained] {
      screen_.model->reqMysteryBuy(
          offer, root_.whileAlive([this, offer, gained] { showEffect(offer.servantID, gained); }));
    });
    if (offer.isSilver && offer.cost > player.money)
      return (void)gUI::showTextOption({.texts = {"银两不足"}, .showType = ShowType::okOnly});
    if (offer.isSilver) return send();
    if (offer.cost > player.gold) {
      return (void)gUI::showTextOption(
          {.texts = {"元宝不足,是否前往充值"}, .okListener = [] { runtimeData::gotoRechargeScene(); }});
    }
    // The icon counts the gold held; the price stands in the row.
    gUI::createItemFrame({.format = Award::gold(player.gold),
                          .num = offer.cost,
                          .text1 = "是否花费",
                          .text2 = "购买此状态？",
                          .okListener = send});
  }

  void showEffect(int servantID, const std::string& gained) {
    // However the popup goes, the shop goes with it: its point is finished.
    const Popup popup = gUI::openPopup({.parent = screen_.root,
                                        .closesOnMaskTap = true,
                                        .onClose = [root = root_, done = done_] { closePoint(root, done); }});
    const Prefab effect = popup.add(fabs().create("createMysteryEffetView"));
    effect.moveBy(0, fabs().number("effectDrop"));
    animations::circle(effect["_gEffect"], lightTurn);
    effect["gMask/_gServant"].add(servantModel::createFullBody(servantID));
    effect.bind({{"gained", [gained] { return gained; }}});
  }

  void askLeave() {
    askGiveUp(*screen_.model,
              {.question = "是否放弃该据点事件？",
               .behaviour = leaveBehaviour,
               .okText = "转身离开",
               .cancelText = "稍后再来",
               .onCancel = root_.whileAlive([this] { closePoint(root_, done_); })},
              root_, [this] { closePoint(root_, done_); });
  }

  const Screen screen_;
  const Prefab root_;
  const Callback done_;
};

}  // namespace

void openMysteryShopPoint(const Screen& screen, Callback done) {
  const Prefab root = openPointLayout(screen, "MysteryShopViewFabs", "createMysteryShopView");
  root.own<MysteryShop>(screen, root, std::move(done)).build();
}

}  // namespace whiteReligion
