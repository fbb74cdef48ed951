/*
 * Shows the event's item store over a screen: a shop of packs, a warehouse of held items, and two
 * dialogs with the items' effects and the chances. `showItemStore` opens the popup and lets its
 * content own an `ItemStore`, which builds the frame once and rebuilds the page at each change of
 * tab. The shop gives a pack one of three actions by its type: buy it, claim it for recharging, or
 * go where it is obtained. Choosing an item in the warehouse stores it in the model and hands over
 * to the listener or to the play view, while closing the popup normally runs the `closed`
 * callback.
 */
#include "scene/active/multiActive/itemStore.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/noticeGoto.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/prop.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/multiActive/layers.hpp"
#include "scene/active/multiActive/playView.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "scene/shared/packs/flyOut.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"

namespace multiActive {
namespace {

const PrefabModule layout = gFabsMgr("active.multiActiveView.itemStoreFabs");

// One line of the effect text, cut with "..." where it does not fit.
// `cut` names the width and the font size that the text is measured at.
std::string oneLine(const std::string& text, std::string_view cut) {
  const Point measure = layout.point(cut);
  const auto lines = common::uWidth(text, measure.x, measure.y);
  if (lines.empty()) return "";
  // Only the first line is kept; a text that breaks into three lines ends in "..." after the
  // first.
  return lines.size() > 1 ? lines.front() + "..." : lines.front();
}

std::string goText(PackType packType) {
  // Switches on the number, since the cases mix named types with bare type numbers. A type that
  // isn't listed gets the general text.
  switch (static_cast<int>(packType)) {
    case static_cast<int>(PackType::goShop):
    case 2001:
    case 2002:
    case 6001:
    case 6002:
    case 6003: return "前往购买";
    case static_cast<int>(PackType::goRecharge):
    case 3001:
    case 3002:
    case 3003: return "前往充值";
    default: return "前往获得";
  }
}

// Its button handlers capture `this`, which holds because the popup's content owns the object and
// the buttons live under the same popup.
class ItemStore {
 public:
  ItemStore(Node screen, Popup popup, std::shared_ptr<MultiActiveViewModel> model, ItemStoreOptions options)
      : screen_(screen), model_(std::move(model)), options_(std::move(options)), popup_(popup) {
    const CommonBox box = gNewUI::createCommonBox(5, popup_.content());
    box.gTop().add(newImage(layout.picture("storeTitle")));
    const Prefab root = popup_.content().add(layout.create("createStore"));
    // Both nodes must be set before `select`, which clears and fills them.
    tabs_ = root["_gTabs"];
    page_ = root["_gPage"];
    popup_.closeWith(box.btnClose());
    addDialogButtons();
    select(options_.openIndex);
  }

 private:
  void addDialogButtons() {
    // Both dialogs describe the active packs, so without packs there are no buttons.
    if (model_->getActivePack().empty()) return;
    // With the chances switched on, the preview button moves aside to make room for the second
    // one.
    const bool hasProb = userModel::data().isShowProb.isOn();
    const auto button = [this](const char* title, const char* place, void (ItemStore::*open)()) {
      const Prefab shown = popup_.content().add(layout.create("createDialogButton", {{"title", title}}));
      shown.at(layout.point(place));
      shown.button("btn").onRelease([this, open] {
        gMusic::playEffect("button");
        (this->*open)();
      });
    };
    button("道具预览", hasProb ? "previewBesideAt" : "previewAt", &ItemStore::showItemPreview);
    if (hasProb) button("概率公示", "probabilityAt", &ItemStore::showProbabilityNotice);
  }

  // The frame that the preview and the probability notice share; gives the list.
  ScrollView openDialog(const std::string& title) const {
    // The dialog is a child of the store's popup and has its own back index, so it is layered over
    // the store.
    const Popup dialog =
        gUI::openPopup({.parent = popup_.content(), .backIndex = backIndexOf(Layer::storeDialog)});
    const CommonBox box = gNewUI::createCommonBox(4, dialog.content());
    box.gTop().add(newImage(title));
    dialog.closeWith(box.btnClose());
    const Point size = layout.point("dialogListSize");
    return dialog.content()
        .add(newScrollView({.width = size.x,
                            .height = size.y,
                            .bottomPadding = layout.number("dialogListBottom"),
                            .horizontalScrollDisabled = true}))
        .at(layout.point("dialogListAt"));
  }

  // The rows are stacked by hand: `y` is the top of the next row and ends as the scroll height.
  void showItemPreview() {
    const ScrollView list = openDialog(layout.picture("previewTitle"));
    const auto row = model_->theme();
    double y = layout.number("listTop");
    // Without a theme row an empty value is passed on in place of the reward.
    for (const Award& award : previewAwards(row ? row->rewardID : Value())) {
      const Prefab shown =
          list.add(layout.create("createPreviewRow", {{"name", userModel::getFormatName(award)},
                                                      {"effect", propModel::getPropEffect(award.id)}}));
      shown.setY(y);
      shown["gIcon"].add(gUI::createIconWithNum(award));
      // A long effect text makes its row taller. With a least height of 100 and a margin of 10, a
      // text of 120 takes 130 and a text of 40 takes 100.
      y += std::max(layout.number("previewMinRow"), shown["effect"].height() + layout.number("previewBelow"));
      list.add(layout.create("createRule")).setY(y);
      y += layout.number("previewGap");
    }
    list.setScrollHeight(y);
  }

  void showProbabilityNotice() {
    const ScrollView list = openDialog(layout.picture("chancesTitle"));
    // The frame opens at once and is filled when the chances have arrived; if the dialog is closed
    // before that, the fill is dropped.
    model_->reqProbConfig(list.whileAlive([this, list] { fillProbability(list); }));
  }

  // Three lists are matched by place: item `k`, pack `k` and entry `k + 1` of `probConfig`, which
  // counts from 1. Their order therefore has to agree.
  void fillProbability(ScrollView list) const {
    const auto items = model_->getActivePropConfig();
    const auto packs = model_->getActivePack();
    const Point columns = layout.point("chanceColumns");
    const double rowStep = layout.number("chanceRowStep");
    const Point nameCut = layout.point("chanceNameCut");
    double y = layout.number("listTop");
    for (size_t k = 0; k < items.size(); ++k) {
      const Prefab head =
          list.add(layout.create("createChanceHead", {{"name", propModel::getPropName(items[k].propID)}}));
      head.setY(y);
      // A row without a pack at its place shows no icon.
      if (k < packs.size() && !packs[k].rewardFormat.empty())
        head["gIcon"].add(gUI::createIconWithNum(packs[k].rewardFormat.front()));
      const Value outcomes = model_->probConfig[static_cast<int>(k) + 1][2];
      double line = y + layout.number("chanceFirstRow");
      for (int i = 1; i <= outcomes.size(); ++i) {
        const Value& outcome = outcomes[i];
        // An outcome names one entry or a list of them; its name is that of the first.
        const Awards awards =
            outcome[1][1].isTable() ? Award::listFrom(outcome[1]) : Awards{Award::from(outcome[1])};
        // Outcomes run in two columns, the odd ones on the left and the even ones on the right,
        // and the line moves down after an even one. The third outcome therefore starts the second
        // line on the left.
        const double x = i % 2 == 1 ? columns.x : columns.y;
        const std::string name = awards.empty() ? "" : userModel::getFormatName(awards.front());
        // The dashes lead from the name to its percentage. More are added than needed, and the
        // first line of the cut text is as much as fits the column.
        const auto cut = common::uWidth(concat(name, "----------------------"), nameCut.x, nameCut.y);
        list.add(layout.create("createChance",
                               {{"name", cut.empty() ? "" : cut.front()}, {"percent", outcome[2].text()}}))
            .at(x, line);
        if (i % 2 == 0) line += rowStep;
      }
      // An item with few outcomes still takes the least height, which leaves room for its icon.
      y = std::max(line + layout.number("chanceBelow"), y + layout.number("chanceMinRow"));
      list.add(layout.create("createRule")).setY(y);
      y += layout.number("chanceGap");
    }
    list.setScrollHeight(y + layout.number("listTop"));
  }

  // Builds both tabs anew, because the lit and the unlit tab are different prefabs, then empties
  // the page and fills it for `index`. A press on the tab already open rebuilds its page too.
  void select(ItemStoreOptions::Page index) {
    tabs_.removeChildren();
    const auto tab = [this, index](const char* title, ItemStoreOptions::Page page, const char* place) {
      const Prefab shown =
          tabs_.add(layout.create(page == index ? "createTabOn" : "createTabOff", {{"title", title}}));
      shown.at(layout.point(place));
      shown.button("btn").onRelease([this, page] {
        gMusic::playEffect("button");
        select(page);
      });
    };
    tab("商店", ItemStoreOptions::Page::shop, "shopTabAt");
    tab("仓库", ItemStoreOptions::Page::warehouse, "warehouseTabAt");
    page_.removeChildren();
    index == ItemStoreOptions::Page::shop ? buildShop() : buildWarehouse();
  }

  ScrollView newList() const {
    const Point size = layout.point("pageSize");
    return page_
        .add(newScrollView({.width = size.x,
                            .height = size.y,
                            .topPadding = layout.number("pageTop"),
                            .bottomPadding = layout.number("pageBottom"),
                            .horizontalScrollDisabled = true}))
        .at(size.x / 2, size.y / 2);
  }

  void buildWarehouse() {
    const auto held = model_->heldItems();
    // An empty warehouse gets a notice and no list.
    if (held.empty()) return void(page_.add(layout.create("createNoItems")));
    const ScrollView list = newList();
    const auto rows = model_->getActivePropConfig();
    double y = layout.number("heldTop");
    for (const int propID : held) {
      // Stays 0 when no row of the configuration names the item, and `addWarehouseRow` then leaves
      // out the storage limit.
      int64_t maxNum = 0;
      for (const ItemRow& row : rows)
        if (row.propID == propID) maxNum = row.maxNum;
      addWarehouseRow(list, propID, maxNum, y);
      y += layout.number("heldStep");
    }
    list.setScrollHeight(y);
  }

  void addWarehouseRow(ScrollView list, int propID, int64_t maxNum, double y) {
    const std::string limit = maxNum ? concat(" （存储上限：", maxNum, "）") : "";
    const Prefab row = list.add(layout.create(
        "createHeldRow", {{"name", concat(propModel::getPropName(propID), limit)},
                          {"score", model_->getPropHurt(propID)},
                          {"effect", oneLine(propModel::getPropEffect(propID), "heldEffectCut")}}));
    row.setY(y);
    // The icon shows the number held at the time the page is built.
    row["gIcon"].add(gUI::createIconWithNumNotTap(Award::prop(propID, userModel::propNumber(propID))));
    row.button("btn").onRelease([this, propID] { choose(propID); });
  }

  // Hands the chosen item over and leaves the store. The item can be chosen only while the event's
  // day is open; otherwise the store stays as it is.
  void choose(int propID) {
    gMusic::playEffect("button");
    if (model_->getTimeStatus().status != Day::open) return void(gUI::toast("不在活动时间内"));
    // The model has to know the choice before the listener or the play view runs.
    model_->selectProp(propID);
    // The members are copied first, so that the steps below don't depend on the store, which goes
    // away with the popup.
    const auto listener = options_.listener;
    const Node screen = screen_;
    const auto model = model_;
    // Gone at once, without the closing steps; removed after this release has run its course.
    const Popup popup = popup_;
    popup.hide();
    screen.after(0ms, [popup] { popup.removeSelf(); });
    // A caller without a listener gets the play view opened for the item.
    listener ? listener(propID) : activeView(screen, model, propID);
  }

  void buildShop() {
    goldHeader_ = popup_.content().add(layout.create("createGold"));
    goldHeader_.toFront();
    // The gold is read again at each `update`, which `buy` calls after a purchase.
    goldHeader_.bind({{"goldHeld", [] { return numlib::Y(static_cast<double>(userModel::data().gold)); }}});
    const ScrollView list = newList();
    // The dots of an earlier build belong to cards that the page has already dropped.
    buyDots_.clear();
    double y = layout.number("cardsTop");
    // `addCard` returns the height it used, as cards with bonus rows are taller. The place handed
    // to it counts from 1.
    const auto packs = model_->getActivePack();
    for (size_t k = 0; k < packs.size(); ++k)
      y += addCard(list, packs[k], static_cast<int>(k) + 1, y) + layout.number("cardGap");
    list.setScrollHeight(y + layout.number("pageBottom"));
  }

  // Builds one card from its top edge and gives its height. The first award is the pack's item;
  // those after it are the bonus.
  double addCard(ScrollView list, const PackRow& pack, int position, double top) {
    const size_t bonus = pack.rewardFormat.size() > 1 ? pack.rewardFormat.size() - 1 : 0;
    // A card that only leads elsewhere shows no bonus, even when the pack has one.
    const bool hasBonus = bonus > 0 && (pack.isBought() || pack.packType == PackType::recharge);
    const auto perRow = static_cast<size_t>(layout.number("perRow"));
    // The first bonus row is part of the fixed offset, and further rows push the action down. With
    // 4 to a row, 5 bonus awards give (5 - 1) / 4 = 1 extra step, while 4 give none.
    const double base = hasBonus
                            ? layout.number("bonusActionY") +
                                  layout.number("bonusRowStep") * static_cast<double>((bonus - 1) / perRow)
                            : 0;
    const double height = hasBonus ? base + layout.number("bonusBelowAction") : layout.number("plainHeight");
    const Node card = list.add(layout.create("createPackCard", {{"height", height}, {"name", pack.name}}))
                          .at(layout.number("cardLeft"), top);
    // Gathered in the order of the awards, for the actions to use later: the icons are where
    // bought items fly from, and the lights go out when nothing is left to take.
    std::vector<Node> icons, lights;
    if (!pack.rewardFormat.empty()) {
      const int propID = pack.rewardFormat.front().id;
      const Node slot = card.add(
          layout.create("createPackItem",
                        {{"name", propModel::getPropName(propID)},
                         {"score", model_->getPropHurt(propID)},
                         {"effect", oneLine(propModel::getPropEffect(propID), "packEffectCut")}}))["gIcon"];
      icons.push_back(slot.add(gUI::createIconWithNum(pack.rewardFormat.front())));
      lights.push_back(addLight(slot, {}));
    }
    if (hasBonus) {
      card.add(layout.create("createPackBonus"));
      // With 4 to a row and 5 bonus awards, the loop below runs from 1 to 8: five icons and three
      // empty slots. The outer remainder keeps a full row from being followed by a whole row of
      // empty ones.
      const Point first = layout.point("bonusFirst"), step = layout.point("bonusStep");
      // The last row is made up with empty slots.
      for (size_t k = 1; k < pack.rewardFormat.size() + (perRow - bonus % perRow) % perRow; ++k) {
        // Award 0 is the main item, so award 1 takes the first place of the grid.
        const Point at{first.x + step.x * static_cast<double>((k - 1) % perRow),
                       first.y + step.y * static_cast<double>((k - 1) / perRow)};
        if (k >= pack.rewardFormat.size()) {
          card.add(newImage(layout.picture("emptySlot"))).at(at);
          continue;
        }
        icons.push_back(card.add(gUI::createIconWithNum(pack.rewardFormat[k])).at(at));
        lights.push_back(addLight(card, at));
      }
    }
    const double actionY = hasBonus ? base : layout.number("plainActionY");
    addAction(card, pack, position, icons, lights, actionY);
    // A limit of -1 means no limit and has to be tested before `remaining`, which would come out
    // negative for it.
    if (pack.isBought() && pack.limitTimes != -1 && remaining(pack) <= 0) hideAll(lights);
    return height;
  }

  static Node addLight(Node card, Point at) {
    return card.add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = 0})).at(at);
  }

  static void hideAll(const std::vector<Node>& lights) {
    for (const Node light : lights) light.hide();
  }

  // Bought packs and recharge packs have their own parts; whatever is left gets a button that
  // leads to where the pack is obtained.
  void addAction(Node card, const PackRow& pack, int position, const std::vector<Node>& icons,
                 const std::vector<Node>& lights, double y) {
    if (pack.isBought()) return addBuy(card, pack, icons, lights, y);
    if (pack.packType == PackType::recharge) return addRecharge(card, pack, lights, y);
    const PackType kind = pack.packType;
    const bool isCross = model_->isAreaFlag;
    const Prefab go = card.add(layout.create("createGoButton", {{"title", goText(kind)}}));
    go.setY(y);
    // The handler captures plain values and not `this`, so it needs nothing of the store while the
    // scene changes.
    go.button("btn").onRelease([kind, isCross, position] {
      // Reported only when the model's area flag is set; the third card is sent as "11:3".
      if (isCross) gReq::reqClientPoint(44, {gReq::vipAttachment(), concat("11:", position)});
      gMusic::playEffect("button");
      if (kind == PackType::goShop) return gFunc::gotoScene("home.shopView");
      if (kind == PackType::goRecharge) return gFunc::gotoScene("home.rechargeView");
      // Other types are passed on as their number in text.
      return gUI::gotoOther(concat(static_cast<int>(kind)));
    });
  }

  // Bought 3 of a limit of 5 leaves 2. The result can fall below 0, so callers clamp it or compare
  // with `<= 0`, and it has no meaning for a pack without a limit.
  int64_t remaining(const PackRow& pack) const {
    return mathlib::subtracted(pack.limitTimes, model_->getBuyPropNum(pack.packID));
  }

  void addBuy(Node card, const PackRow& pack, const std::vector<Node>& icons, const std::vector<Node>& lights,
              double y) {
    const bool isLimited = pack.limitTimes != -1;
    const Prefab offer = card.add(layout.create(
        "createBuy", {{"money", layout.picture(pack.packType == PackType::gold ? "gold" : "silver")},
                      {"price", pack.price}}));
    offer.setY(y);
    // Collected so that `buy` can put out the dots of all cards at once when the event is over.
    buyDots_.push_back(offer["_imgBuyRed"]);
    // Holds its own copy of the pack and counts again at each update, so the number follows the
    // purchases.
    const auto left = [this, pack] { return std::max<int64_t>(0, remaining(pack)); };
    // The dot asks for a limited pack that can still be bought while the event runs.
    offer.bind({{"isLimited", [isLimited] { return isLimited; }},
                {"left", left},
                {"hasDot", [this, isLimited, left] {
                   return isLimited && left() > 0 &&
                          isPreviewOrPlay(model_->timeConfig, timelib::getCurTime());
                 }}});
    // Renews the number left and the dot together, since both are bound to the offer.
    const Callback showLeft = [offer] { offer.update(); };
    offer.button("btn").onRelease(
        [this, pack, icons, lights, showLeft] { buy(pack, icons, lights, showLeft); });
  }

  // Checks the end of the event and the limit before asking the server. A purchase made since the
  // card was built lowers `remaining`, so the limit is tested again at each press.
  void buy(const PackRow& pack, const std::vector<Node>& icons, const std::vector<Node>& lights,
           const Callback& showLeft) {
    gMusic::playEffect("button");
    // Past the settlement's last second, which may outlast the clock's run.
    if (model_->getTimeStatus().status == Day::over) {
      hideAll(buyDots_);
      return void(gUI::toast("活动已结束"));
    }
    if (pack.limitTimes != -1 && remaining(pack) <= 0) return void(gUI::toast("已达到购买上限"));
    // What follows is skipped if the page has gone before the answer.
    model_->reqBuyItem(pack, page_.whileAlive([this, pack, icons, lights, showLeft](const Value&) {
      goldHeader_.update();
      Awards items;
      // One item for each award, in the order in which `addCard` stored the icons, so that each
      // flies from its own icon. Bought packs show all their awards, which keeps the two lists
      // equally long.
      for (const Award& award : pack.rewardFormat) items.push_back(propModel::getPropFormat(award.id));
      packs::flyOut(screen_, icons, items, {.isScattered = false, .isShifted = true});
      showLeft();
      // The lights and the model's red mark change only with the purchase that uses up the limit.
      if (pack.limitTimes == -1 || remaining(pack) > 0) return;
      hideAll(lights);
      model_->setPropRed();
    }));
  }

  // Here `price` is the sum to be recharged. A card is in one of three states: claimed, with its
  // lights out and no button; reached, with a claim button; or short of the sum, with a button
  // that leads to recharging.
  void addRecharge(Node card, const PackRow& pack, const std::vector<Node>& lights, double y) {
    const bool isClaimed = model_->isHadGet(pack.packID);
    const Prefab part = card.add(
        layout.create("createRecharge",
                      {{"charged", model_->chargeMoney}, {"price", pack.price}, {"unclaimed", !isClaimed}}));
    part.setY(y);
    // Charged 150 of 600 gives 25 percent. A price of 0 would divide by zero and counts as full.
    gUI::pakProgress(part["bar"],
                     pack.price > 0 ? 100.0 * static_cast<double>(model_->chargeMoney) / pack.price : 100);
    const Image stamp = part["stamp"].as<Image>();
    if (isClaimed) return hideAll(lights);
    const bool isReached = pack.price <= model_->chargeMoney;
    const Prefab button = card.add(isReached ? layout.create("createClaimButton")
                                             : layout.create("createGoButton", {{"title", "前往充值"}}));
    button.setY(y);
    button.button("btn").onRelease([this, pack, isReached, stamp, lights] {
      if (!isReached) {
        gMusic::playEffect("button");
        return runtimeData::gotoRechargeScene();
      }
      // Tied to the stamp, which the claim's animation needs; if the card has gone, the answer
      // does nothing here.
      model_->reqGetRechargeAward(pack.packID, stamp.whileAlive([this, pack, stamp, lights](const Value&) {
        stampClaim(pack, stamp, lights);
      }));
    });
    // Kept by pack, so that `stampClaim` can find the button after the server has answered.
    buttons_[pack.packID] = button;
  }

  void stampClaim(const PackRow& pack, Image stamp, const std::vector<Node>& lights) {
    // The button goes before the stamp falls, so the pack can't be claimed again while the
    // animation plays. The lights and the floating awards wait for the strike.
    buttons_[pack.packID].hide();
    claimStamp::strike(popup_.content(), stamp, [this, pack, stamp, lights] {
      hideAll(lights);
      claimStamp::floatAwards(popup_.content(), pack.rewardFormat, stamp.localToContent());
    });
  }

  // The node below the store; the play view opens on it and bought items fly over it, so neither
  // depends on the popup.
  Node screen_;
  std::shared_ptr<MultiActiveViewModel> model_;
  ItemStoreOptions options_;
  Popup popup_;
  Node tabs_, page_;
  // Set by `buildShop`, and updated only from a purchase, which can't start before the shop has
  // been built.
  Prefab goldHeader_;
  std::map<int, Node> buttons_;  // the recharge packs' claims, by pack
  // The dots of the shop's latest build.
  std::vector<Node> buyDots_;
};

}  // namespace

void showItemStore(Node screen, const std::shared_ptr<MultiActiveViewModel>& model,
                   const ItemStoreOptions& options) {
  // Runs when the popup closes: an item already selected in the model is reported to the listener,
  // and the model is told afterwards. The model and the options are captured by copy, as the
  // caller's references may be gone by then.
  const auto closed = [model, options] {
    if (const auto item = model->getSelectPropID(); item && options.listener) options.listener(*item);
    model->itemBoxClosed();
  };
  const Popup popup =
      gUI::openPopup({.parent = screen, .backIndex = backIndexOf(Layer::itemStore), .onClose = closed});
  // The content owns the store, so no one else has to keep it, and the object lasts as long as the
  // popup's content does.
  popup.content().own<ItemStore>(screen, popup, model, options);
}

}  // namespace multiActive
