// The month card and the year card.
#include "data/runtimeData.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/ceremonies/notices.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "model/userModel.hpp"
#include "platform/system/native.hpp"
#include "scene/active/welfareHub/page.hpp"
#include "sdks/payment.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"

namespace welfareHub {
namespace {

constexpr int captionedRuleButton = 21, goldGlyphs = 68, dailyGold = 100, firstPerkNumber = 4;

// What differs between the two cards. `card` is a pointer to a member of the model, so one page
// class can read either card's current data.
struct CardKind {
  int title;
  const char *art, *footnoteColor, *word, *otherWord;
  int product;
  Card ActiveViewModel::* card;
};
// `isMonth` compares addresses, so a page must be given one of these two objects and not a copy.
// The page also keeps a reference, which holds because both last as long as the program.
constexpr CardKind monthKind{2, "yk", "967e6f", "月卡", "年卡", monthProduct, &ActiveViewModel::month};
constexpr CardKind yearKind{1, "nk", "b59769", "年卡", "月卡", yearProduct, &ActiveViewModel::year};

bool hasSecretary() { return userModel::data().isOpenMaster.isOn(); }

void showNumber(Node place, int64_t number) {
  // Emptied first, since `showProduct` draws into the same place each time the tick changes.
  place.removeChildren();
  layout::centerInX(0, {place.add(gUI::createNumImg({.num = number, .imgType = goldGlyphs}))});
}

int64_t goldOf(int index) {
  const runtimeData::Product* product = runtimeData::product(index);
  // An unknown product shows 0 gold.
  return product ? product->gold : 0;
}

void fillLinks(Prefab links) {
  const auto link = [links](const char* tag, const std::string& url) {
    const Node text = links[concat("_txt", tag)].setText(url);
    // The underline takes the width of the text, so the text has to be set first.
    links[concat("_line", tag)].setWidth(text.width());
    gUI::onClick(text, [url] { native::openURL(url); });
  };
  link("Privacy", runtimeData::data().underageLimitAds);
  link("Terms", runtimeData::data().userProAds);
}

void explainRenewal(Node parent) {
  const Popup popup = gUI::openPopup({.parent = parent});
  const CommonBox box = gNewUI::createCommonBox(2, popup).setBaseHeight(400);
  const Prefab help = box.add(createPiece("createRenewalHelp"));
  layout::bottomInY(0, 10, help["_gLines"].children());
  popup.closeWith(box.btnClose());
}

// Lives as long as its layout; what may come later than that checks `root_` first.
class CardPage {
 public:
  // `isBought_` must be known before the bindings and `offerRenewal`, as both read it. It is a
  // snapshot taken when the page is built, and only `celebrate` changes it later.
  CardPage(const Page& page, const CardKind& kind, Prefab root)
      : page_(page), kind_(kind), root_(root), product_(kind.product) {
    decorate();
    listPerks();
    isBought_ = card().isInForce();
    bindToModel(*page_.model, root_, bindings());
    showProduct(kind.product);
    if (isMonth()) offerRenewal();
    gUI::onClick(root_["_btnBuy"], [this] { buy(); });
    gUI::onClick(root_["_btnMaster"], [this] { openSecretary(); });
    if (!isBought_) return;
    root_["_txtValid"].show();
    // Written only while the slot is absent. Once `openSecretary` has stored 0, opening this page
    // does not turn it back to 1.
    if (hasSecretary() && !secretaryOffered.has()) secretaryOffered.set(1);
  }

 private:
  bool isMonth() const { return &kind_ == &monthKind; }
  const Card& card() const { return (*page_.model).*kind_.card; }
  Node marker() const { return root_[hasSecretary() ? "_txtBought" : "_imgBought"]; }
  bool offersRenewal() const {
    // Only the month card can renew itself, and only with its switch on. iOS then asks whether
    // purchases can be restored, other platforms whether subscriptions are supported.
    return isMonth() && userModel::data().isAutoMonthCard.isOn() &&
           (runtimeData::isIOS() ? sdk::isRestoreMonth() : sdk::isSupportSubCard());
  }
  bool showsStoreNotes() const { return isTicked_ && runtimeData::isIOS(); }

  // What stays shown once bought, though the card lapse while the page is open.
  cui::Bindings bindings() {
    const auto isAutoMonthly = [] { return userModel::data().isAutoMonthCard.isOn(); };
    return {
        {"hasBossNote", [] { return !userModel::data().isCardFreeBoss.isOff(); }},
        {"price", [this] { return purchase::productPriceText(product_); }},
        {"isMonthly", [this, isAutoMonthly] { return isMonth() && isAutoMonthly(); }},
        {"isThirtyDays", [this, isAutoMonthly] { return isMonth() && !isAutoMonthly(); }},
        {"offersRenewal", [this] { return offersRenewal(); }},
        {"canRestore", [] { return sdk::isRestoreMonth(); }},
        {"canTick", [this] { return !isBought_; }},
        {"hasNotes", [this] { return !showsStoreNotes(); }},
        {"hasStoreNotes", [this] { return showsStoreNotes(); }},
        {"hasLinks", [this] { return isTicked_; }},
        {"canBuy", [this] { return !isBought_; }},
        {"hasBoughtLine", [this] { return isBought_ && hasSecretary(); }},
        {"hasBoughtStamp", [this] { return isBought_ && !hasSecretary(); }},
        {"validUntil", [this] { return timelib::formatDate(card().expiry); }},
    };
  }

  void decorate() const {
    animations::angleRock(root_["_imgCard"], {.doTime = 1200ms, .doRotation = 2});
    root_["_gFire"].add(gUI::createEffectSprite({.name = "sutra/fire", .time = 1s, .loop = 0}));
    if (const RuleTexts rules = page_.model->getCardRule(page_.tab.kind); !rules.empty())
      page_.gTitle.add(gUI::createRuleBtn(captionedRuleButton, rules)).at(hubFabs().point("ruleAt"));
    showNumber(root_["_gDailyGold"], dailyGold);
  }

  void listPerks() const {
    const PlayerData& player = userModel::data();
    const auto addPerk = [list = root_["_gPerks"], step = hubFabs().number("perkStep")](int art) {
      // The number of perks already in the list gives both the label and the place: the first is
      // numbered 4 at y 0, the second 5 at one step, whichever perks are switched on.
      const int position = list.numChildren();
      return list.add(createPiece("createPerk", {{"number", firstPerkNumber + position}, {"art", art}}))
          .at(0, step * position);
    };
    if (hasSecretary()) {
      const Prefab perk = addPerk(11);
      // At level 0 the secretary needs no office rank, as the rule text also has it, so there is
      // no rank picture to show.
      if (player.masterOfficeLV != 0) {
        perk["_gOffice"].add(
            newImage(concat("assets/newImage/scene/welfare/cn_officeTip/", player.masterOfficeLV, ".png")));
      }
    }
    if (player.isCardFreeBuild.isOn()) addPerk(10);
    if (player.isCardFreeBoss.isOn()) showNumber(addPerk(9)["_gTimes"], card().fightTimes);
  }

  void showProduct(int index) {
    // Must be set before `update`, because the price binding reads `product_`.
    product_ = index;
    showNumber(root_["_gGold"], goldOf(index));
    root_.update();
  }

  void offerRenewal() {
    if (!offersRenewal()) return;
    for (const char* links : {"_links", "_storeLinks"}) fillLinks(root_.piece(links));
    root_.checkBox("_chkRenew").onRelease([this](bool isTicked) {
      gMusic::playEffect("button");
      applyTick(isTicked);
    });
    gUI::onClick(root_["_btnInfo"], [this] { explainRenewal(page_.view); });
    gUI::onClick(root_["_btnRestore"], [] {
      sdk::restoreMonthCard(
          [](int result) { gUI::toast(result == 1 ? "恢复成功" : "恢复失败，请联系客服"); });
    });
    // The default comes first, then a card in force overrides it with its own setting. Going
    // through `applyTick` also sets the product, so price and gold match the box from the start.
    applyTick(sdk::isDefaultSubCard());
    keepTickOfCard();
  }

  void applyTick(bool isTicked) {
    isTicked_ = isTicked;
    // Needed when the tick comes from code and not from the player's tap; otherwise the box could
    // differ from the product on sale.
    root_.checkBox("_chkRenew").setChecked(isTicked);
    showProduct(isTicked ? renewingProduct : monthProduct);
  }

  // A card in force says whether it renews; the box then only tells.
  void keepTickOfCard() {
    // Does nothing until the card is bought. Then a renewing card ticks the box and shows the
    // renewing product, and another one clears it and shows the plain month product.
    if (offersRenewal() && isBought_) applyTick(page_.model->isNewMouth);
  }

  void buy() {
    if (runtimeData::isRechargeClosed()) {
      gUI::toast("测试版本不支持付费");
    } else if (isMonth()) {
      // The month card is paid for only after the server has agreed; the year card goes straight
      // to `pay`. The answer uses `this`, which goes with the layout, so `whileAlive` guards it.
      page_.model->reqCanCard(
          root_.whileAlive([this](bool isBuy) { isBuy ? pay() : void(gUI::toast("月卡未到期")); }));
    } else {
      pay();
    }
  }

  void pay() {
    // The level is remembered before the purchase, since by the time of the callback the player
    // data may already hold the new one.
    const Callback announceVip = [before = userModel::data().vipLV] {
      if (userModel::data().vipLV != before) gUI::VIPUp(before, userModel::data().vipLV);
    };
    // The player may leave the page while paying. `root` is a copy of the handle and is tested
    // before `this` is used: with the layout gone, only the VIP notice remains, and it needs
    // nothing from the page.
    page_.model->reqMonthCardInfo(
        product_, [this, root = root_, announceVip] { root ? celebrate(announceVip) : announceVip(); });
  }

  void celebrate(Callback then) {
    // Read before `keepTickOfCard`, which can set `product_` anew.
    const int64_t gold = goldOf(product_);
    // Has to come before the next two calls: `keepTickOfCard` acts only on a bought card, and the
    // bindings redrawn by `update` read the flag.
    isBought_ = true;
    keepTickOfCard();
    root_.update();
    // Only the stamp has an entrance to wait for. With the secretary switched on a line of text
    // appears instead, and the rest follows without delay.
    const Millis stampTime = hasSecretary() ? 0ms : animations::Entrance{}.time;
    if (!hasSecretary()) {
      holdFlagFor(stampTime, root_, PlayerFlag::isPlay, false);
      animations::seal(marker());
    }
    root_.after(stampTime, [this, gold] { reveal(gold); });
    // Runs on the view and not on `root_`, as the notice does not depend on this page. `reveal`
    // uses `this`, so its timer belongs to the layout. Both have the same delay.
    page_.view.after(stampTime, then);
  }

  void reveal(int64_t gold) const {
    root_["_txtValid"].show().setAlpha(0).to({.alpha = 1});
    gMusic::playEffect("get1");
    const Node gain = root_["_gGain"].add(gUI::createAwardEffect(Award::gold(gold))).setAlpha(0);
    // The three moves overlap: fading in takes 0 to 200 ms, the shift in y 200 to 1200 ms, and
    // fading out 1000 to 1200 ms. The shift ends together with the last fade, so removing the node
    // there cuts nothing short.
    gain.to({.time = 200ms, .alpha = 1});
    gain.to({.time = 200ms, .delay = 1s, .alpha = 0});
    gain.to({.time = 1s, .delay = 200ms, .y = -100, .onComplete = [gain] { gain.removeSelf(); }});
  }

  void openSecretary() const {
    const Callback open = [] { gFunc::gotoScene("home.autoView"); };
    // Asks the card itself and not `isBought_`, since a card can lapse while the page is open. A
    // lapsed one stores 0 and tells the player first; confirming still opens the scene.
    if (card().isInForce()) return open();
    secretaryOffered.set(0);
    gUI::showTextOption({.texts = {concat("您的", kind_.word, "特权已过期\n重新购买后激活小师爷功能")},
                         .okListener = open,
                         .showType = ShowType::okOnly,
                         .parent = page_.view});
  }

  Page page_;
  const CardKind& kind_;
  Prefab root_;
  int product_ = 0;
  bool isTicked_ = false, isBought_ = false;
};

}  // namespace

void newMonthCard(const Page& page) {
  // Any kind other than the month card is treated as the year card; `build` sends only these two
  // here.
  const CardKind& kind = page.tab.kind == Tab::Kind::monthCard ? monthKind : yearKind;
  sdk::getUserAddress();
  const Prefab root = page.show(
      kind.title, "createCard",
      {{"art", kind.art}, {"ink", kind.footnoteColor}, {"word", kind.word}, {"other", kind.otherWord}});
  root.own<CardPage>(page, kind, root);
}

}  // namespace welfareHub
