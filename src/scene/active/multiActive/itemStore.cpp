#include "scene/active/multiActive/itemStore.hpp"

#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/commonButton.hpp"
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
#include "scene/active/multiActive/playView.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "scene/shared/packs/flyOut.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace multiActive {
namespace {

constexpr int boxIndex = 6;
constexpr double pageWidth = 650, pageHeight = 880, cardWidth = 614;
const Color gold = Color::hex(0xf2b660), pale = Color::hex(0xe9fbff);

// One line of the effect text, cut with "..." where it does not fit.
std::string oneLine(const std::string& text, double width, double size) {
  const auto lines = common::uWidth(text, width, size);
  if (lines.empty()) return "";
  return lines.size() > 1 ? lines.front() + "..." : lines.front();
}

Node leftText(Node parent, const Shown& text, TextStyle style, double x, double y) {
  return parent.add(newText(text, style)).setAnchor(0, 0.5).at(x, y);
}

std::string goText(int packType) {
  switch (packType) {
    case 4:
    case 2001:
    case 2002:
    case 6001:
    case 6002:
    case 6003: return "前往购买";
    case 5:
    case 3001:
    case 3002:
    case 3003: return "前往充值";
    default: return "前往获得";
  }
}

class ItemStore {
 public:
  ItemStore(Node screen, Popup popup, std::shared_ptr<MultiActiveViewModel> model, ItemStoreOptions options)
      : screen_(screen), model_(std::move(model)), options_(std::move(options)), popup_(popup) {
    const CommonBox box = gNewUI::createCommonBox(5, popup_.content());
    box.gTop().add(newImage("assets/newImage/scene/newMultiActive/title/cn_title3.png"));
    tabs_ = newGroup(popup_.content()).at(0, -470);
    page_ = newGroup(popup_.content()).at(-pageWidth / 2, -400);
    popup_.closeWith(box.btnClose());
    addDialogButtons();
    select(options_.openIndex);
  }

 private:
  void addDialogButtons() {
    if (model_->getActivePack().empty()) return;
    const bool hasProb = userModel::data().isShowProb.isOn();
    const auto button = [this](const char* title, double x, void (ItemStore::*open)()) {
      popup_.content()
          .add(gUI::createCommonButton({.text = title,
                                        .size = 24,
                                        .onRelease =
                                            [this, open] {
                                              gMusic::playEffect("button");
                                              (this->*open)();
                                            },
                                        .btnNewType = 2}))
          .at(x, 535);
    };
    button("道具预览", hasProb ? -150 : 0, &ItemStore::showItemPreview);
    if (hasProb) button("概率公示", 150, &ItemStore::showProbabilityNotice);
  }

  // The frame that the preview and the probability notice share; gives the list.
  ScrollView openDialog(const char* title) const {
    const Popup dialog = gUI::openPopup({.parent = popup_.content(), .backIndex = 12});
    const CommonBox box = gNewUI::createCommonBox(4, dialog.content());
    box.gTop().add(newImage(title));
    dialog.closeWith(box.btnClose());
    return dialog.content()
        .add(newScrollView(
            {.width = 654, .height = 720, .bottomPadding = 25, .horizontalScrollDisabled = true}))
        .at(0, 20);
  }

  void showItemPreview() {
    const ScrollView list = openDialog("assets/newImage/scene/newMultiActive/title/cn_title1.png");
    const auto row = model_->theme();
    double y = 20;
    for (const Award& award : previewAwards(row ? row->rewardID : Value())) {
      list.add(gUI::createIconWithNum(award)).setScale(0.9).at(80, y + 50);
      leftText(list, userModel::getFormatName(award), {.size = 24, .color = gold}, 150, y + 15);
      const Node effect =
          list.add(newText(concat("效果：", propModel::getPropEffect(award.id)), {.size = 22, .width = 420}))
              .setAnchor(0, 0)
              .at(150, y + 35);
      y += std::max(110.0, effect.height() + 50);
      list.add(newImage("assets/newImage/common/line/line1.png")).at(327, y);
      y += 40;
    }
    list.setScrollHeight(y);
  }

  void showProbabilityNotice() {
    const ScrollView list = openDialog("assets/newImage/scene/newMultiActive/title/cn_title2.png");
    model_->reqProbConfig(list.whileAlive([this, list] { fillProbability(list); }));
  }

  void fillProbability(ScrollView list) const {
    const auto items = model_->getActivePropConfig();
    const auto packs = model_->getActivePack();
    const TextStyle grey{.size = 22, .color = Color::hex(0xeae2d5)};
    double y = 20;
    for (size_t k = 0; k < items.size(); ++k) {
      leftText(list, concat("活动道具：", propModel::getPropName(items[k].propID)),
               {.size = 24, .color = gold}, 20, y);
      leftText(list, "获得概率：", grey, 20, y + 40);
      // A row without a pack at its place shows no icon.
      if (k < packs.size() && !packs[k].rewardFormat.empty())
        list.add(gUI::createIconWithNum(packs[k].rewardFormat.front())).setScale(0.9).at(80, y + 120);
      const Value outcomes = model_->probConfig[static_cast<int>(k) + 1][2];
      double line = y + 40;
      for (int i = 1; i <= outcomes.size(); ++i) {
        const Value& outcome = outcomes[i];
        // An outcome names one entry or a list of them; its name is that of the first.
        const Awards awards =
            outcome[1][1].isTable() ? Award::listFrom(outcome[1]) : Awards{Award::from(outcome[1])};
        const double x = i % 2 == 1 ? 160 : 400;
        const std::string name = awards.empty() ? "" : userModel::getFormatName(awards.front());
        const auto cut = common::uWidth(concat(name, "----------------------"), 140, 20);
        leftText(list, cut.empty() ? "" : cut.front(), {.size = 20, .color = Color::hex(0xeae2d5)}, x, line);
        leftText(list, concat(outcome[2].text(), "%"), {.size = 20, .color = Color::hex(0x6cff00)}, x + 144,
                 line);
        if (i % 2 == 0) line += 30;
      }
      y = std::max(line + 30, y + 190);
      list.add(newImage("assets/newImage/common/line/line1.png")).at(327, y);
      y += 20;
    }
    list.setScrollHeight(y + 20);
  }

  void select(ItemStoreOptions::Page index) {
    tabs_.removeChildren();
    const auto tab = [this, index](const char* title, ItemStoreOptions::Page page, double x) {
      const bool isOn = page == index;
      tabs_
          .add(gUI::createCommonButton({.text = title,
                                        .size = 24,
                                        .onRelease =
                                            [this, page] {
                                              gMusic::playEffect("button");
                                              select(page);
                                            },
                                        .path = isOn ? "assets/newImage/common/button/btn6_over.png"
                                                     : "assets/newImage/common/button/btn6.png",
                                        .pathOver = "assets/newImage/common/button/btn6_over.png",
                                        .color = isOn ? Color::hex(0xfff2c2) : Color::hex(0xb9a48a)}))
          .at(x, 0);
    };
    tab("商店", ItemStoreOptions::shop, -220);
    tab("仓库", ItemStoreOptions::warehouse, -60);
    page_.removeChildren();
    index == ItemStoreOptions::shop ? buildShop() : buildWarehouse();
  }

  ScrollView newList() const {
    return page_
        .add(newScrollView({.width = pageWidth,
                            .height = pageHeight,
                            .topPadding = 10,
                            .bottomPadding = 20,
                            .horizontalScrollDisabled = true}))
        .at(pageWidth / 2, pageHeight / 2);
  }

  void buildWarehouse() {
    const auto held = model_->heldItems();
    if (held.empty())
      return void(page_.add(newText("无道具可供使用", {.size = 30})).at(pageWidth / 2, pageHeight / 2));
    const ScrollView list = newList();
    const auto rows = model_->getActivePropConfig();
    double y = 15;
    for (const int propID : held) {
      int64_t maxNum = 0;
      for (const ItemRow& row : rows)
        if (row.propID == propID) maxNum = row.maxNum;
      addWarehouseRow(list, propID, maxNum, y);
      y += 185;
    }
    list.setScrollHeight(y);
  }

  void addWarehouseRow(ScrollView list, int propID, int64_t maxNum, double y) {
    const Node row = newGroup(list).at(0, y);
    row.add(cui::newSprite9Image({.path = "assets/newImage/scene/newMultiActive/image/image1.png",
                                  .width = cardWidth,
                                  .height = 170}))
        .setAnchor(0, 0)
        .at(18, 0);
    row.add(gUI::createIconWithNumNotTap(Award::prop(propID, userModel::propNumber(propID)))).at(100, 85);
    const std::string limit = maxNum ? concat(" （存储上限：", maxNum, "）") : "";
    leftText(row, concat(propModel::getPropName(propID), limit), {.size = 24, .color = gold}, 170, 40);
    leftText(row, concat("分数：", model_->getPropHurt(propID)), {.size = 22}, 170, 80);
    leftText(row, oneLine(propModel::getPropEffect(propID), 430, 24), {.size = 24}, 170, 120);
    row.add(gUI::createCommonButton({.text = "选择",
                                     .width = 120,
                                     .height = 60,
                                     .size = 24,
                                     .onRelease = [this, propID] { choose(propID); },
                                     .color = pale,
                                     .btnNewType = 2}))
        .at(570, 60);
  }

  void choose(int propID) {
    gMusic::playEffect("button");
    if (model_->getTimeStatus().status != Day::open) return void(gUI::toast("不在活动时间内"));
    model_->selectProp(propID);
    const auto listener = options_.listener;
    const Node screen = screen_;
    const auto model = model_;
    // Gone at once, without the closing steps; removed after this release has run its course.
    const Popup popup = popup_;
    popup.hide();
    screen.after(0ms, [popup] { popup.removeSelf(); });
    listener ? listener(propID) : activeView(screen, model, propID);
  }

  void buildShop() {
    const Node header = newGroup(popup_.content()).at(pageWidth / 2 - 120, -470);
    header.toFront();
    header.add(newImage("assets/newImage/scene/newMultiActive/image/image3.png"));
    header.add(newImage("assets/image/res/4.png")).setScale(0.6).at(-60, 0);
    gold_ =
        header.add(newText(numlib::Y(static_cast<double>(userModel::data().gold)), {.size = 24})).at(10, 0);
    const ScrollView list = newList();
    buyDots_.clear();
    double y = 10;
    const auto packs = model_->getActivePack();
    for (size_t k = 0; k < packs.size(); ++k) y += addCard(list, packs[k], static_cast<int>(k) + 1, y) + 10;
    list.setScrollHeight(y + 20);
  }

  double addCard(ScrollView list, const PackRow& pack, int position, double top) {
    const Node card = newGroup(list).at(18, top);
    const size_t bonus = pack.rewardFormat.size() > 1 ? pack.rewardFormat.size() - 1 : 0;
    const bool hasBonus = bonus > 0 && (pack.isBought() || pack.packType == PackRow::recharge);
    const double base = hasBonus ? 357 + 125 * static_cast<double>((bonus - 1) / 4) : 157;
    const double height = hasBonus ? base + 80 : 240;
    card.add(cui::newSprite9Image({.path = "assets/newImage/scene/newMultiActive/image/image1.png",
                                   .width = cardWidth,
                                   .height = height}))
        .setAnchor(0, 0);
    leftText(card, pack.name, {.size = 26, .color = Color::hex(0xffc184)}, 30, 30);
    std::vector<Node> icons, lights;
    if (!pack.rewardFormat.empty()) {
      const int propID = pack.rewardFormat.front().id;
      leftText(card, "活动道具：", {.size = 22, .color = Color::hex(0xfee959)}, 30, 70);
      icons.push_back(card.add(gUI::createIconWithNum(pack.rewardFormat.front())).at(80, 140));
      lights.push_back(addLight(card, {80, 140}));
      leftText(card, propModel::getPropName(propID), {.size = 24, .color = gColor::yellow}, 150, 100);
      leftText(card, concat("分数：", model_->getPropHurt(propID)), {.size = 22}, 150, 135);
      leftText(card, oneLine(propModel::getPropEffect(propID), 420, 24), {.size = 22}, 150, 170);
    }
    if (hasBonus) {
      card.add(newImageRect("assets/newImage/common/line/line1.png", 614, 4)).at(cardWidth / 2, 190);
      leftText(card, "礼包奖励：", {.size = 22, .color = gColor::deepYellow}, 30, 205);
      // The last row is made up to four with empty slots.
      for (size_t k = 1; k < pack.rewardFormat.size() + (4 - bonus % 4) % 4; ++k) {
        const Point at{80 + 157 * static_cast<double>((k - 1) % 4),
                       270 + 125 * static_cast<double>((k - 1) / 4)};
        if (k >= pack.rewardFormat.size()) {
          card.add(newImage("assets/image/props/icon_back/1.png")).at(at);
          continue;
        }
        icons.push_back(card.add(gUI::createIconWithNum(pack.rewardFormat[k])).at(at));
        lights.push_back(addLight(card, at));
      }
    }
    const double actionY = hasBonus ? base : 210;
    addAction(card, pack, position, icons, lights, actionY);
    if (pack.isBought() && pack.limitTimes != -1 && remaining(pack) <= 0) hideAll(lights);
    return height;
  }

  static Node addLight(Node card, Point at) {
    return card.add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = 0})).at(at);
  }

  static void hideAll(const std::vector<Node>& lights) {
    for (const Node light : lights) light.hide();
  }

  void addAction(Node card, const PackRow& pack, int position, const std::vector<Node>& icons,
                 const std::vector<Node>& lights, double y) {
    if (pack.isBought()) return addBuy(card, pack, icons, lights, y);
    if (pack.packType == PackRow::recharge) return addRecharge(card, pack, lights, y);
    const int kind = pack.packType;
    const bool isCross = model_->isAreaFlag;
    card.add(gUI::createCommonButton({.text = goText(kind),
                                      .width = 168,
                                      .height = 64,
                                      .size = 24,
                                      .onRelease =
                                          [kind, isCross, position] {
                                            if (isCross)
                                              gReq::reqClientPoint(
                                                  44, {gReq::vipAttachment(), concat("11:", position)});
                                            gMusic::playEffect("button");
                                            if (kind == 4) return gFunc::gotoScene("home.shopView");
                                            if (kind == 5) return gFunc::gotoScene("home.rechargeView");
                                            return gUI::gotoOther(concat(kind));
                                          },
                                      .btnNewType = 3}))
        .at(510, y);
  }

  int64_t remaining(const PackRow& pack) const {
    return pack.limitTimes - model_->getBuyPropNum(pack.packID);
  }

  void addBuy(Node card, const PackRow& pack, const std::vector<Node>& icons, const std::vector<Node>& lights,
              double y) {
    const bool isLimited = pack.limitTimes != -1;
    card.add(newImage("assets/image/res/" + std::string(pack.packType == PackRow::gold ? "4" : "2") + ".png"))
        .setScale(0.6)
        .at(50, y);
    leftText(card, concat(pack.price), {.size = 24, .color = gColor::green}, 80, y);
    const Node left = leftText(card, "", {.size = 22}, 220, y);
    const Node dot = buyDots_.emplace_back(newImage("assets/image/other/red.png").at(584, y - 24));
    card.insertWithTag("_imgBuyRed", dot);
    // The dot asks for a limited pack that can still be bought while the event runs.
    const auto showLeft = [this, left, dot, pack, isLimited] {
      const int64_t count = std::max<int64_t>(0, remaining(pack));
      if (isLimited) left.setText(concat("限购数：", count));
      dot.setVisible(isLimited && count > 0 && isPreviewOrPlay(model_->timeConfig, timelib::getCurTime()));
    };
    showLeft();
    card.add(gUI::createCommonButton(
                 {.text = "购买",
                  .width = 168,
                  .height = 64,
                  .size = 24,
                  .onRelease = [this, pack, icons, lights, showLeft] { buy(pack, icons, lights, showLeft); },
                  .color = pale,
                  .btnNewType = 2}))
        .at(510, y);
    dot.toFront();
  }

  void buy(const PackRow& pack, const std::vector<Node>& icons, const std::vector<Node>& lights,
           const Callback& showLeft) {
    gMusic::playEffect("button");
    // Past the settlement's last second, which may outlast the clock's run.
    if (model_->getTimeStatus().status == Day::over) {
      hideAll(buyDots_);
      return void(gUI::toast("活动已结束"));
    }
    if (pack.limitTimes != -1 && remaining(pack) <= 0) return void(gUI::toast("已达到购买上限"));
    model_->reqBuyItem(pack, page_.whileAlive([this, pack, icons, lights, showLeft](const Value&) {
      gold_.setText(numlib::Y(static_cast<double>(userModel::data().gold)));
      Awards items;
      for (const Award& award : pack.rewardFormat) items.push_back(propModel::getPropFormat(award.id));
      packs::flyOut(screen_, icons, items, {.isScattered = false, .isShifted = true});
      showLeft();
      if (pack.limitTimes == -1 || remaining(pack) > 0) return;
      hideAll(lights);
      model_->setPropRed();
    }));
  }

  void addRecharge(Node card, const PackRow& pack, const std::vector<Node>& lights, double y) {
    leftText(card, "充值满额即可领取以上奖励", {.size = 22}, 30, y - 20);
    card.add(newImageRect("assets/image/progress/progress16_bg.png", 400, 20))
        .setAnchor(0, 0.5)
        .at(20, y + 15);
    const Node bar = card.add(newImageRect("assets/image/progress/progress16.png", 400, 20))
                         .setAnchor(0, 0.5)
                         .at(20, y + 15);
    gUI::pakProgress(bar,
                     pack.price > 0 ? 100.0 * static_cast<double>(model_->chargeMoney) / pack.price : 100);
    leftText(card, concat(model_->chargeMoney, "/", pack.price), {.size = 22}, 30, y + 45);
    const Image stamp = card.add(newImage("assets/image/tip/tip22.png")).at(510, y);
    const bool isClaimed = model_->isHadGet(pack.packID);
    stamp.setVisible(isClaimed);
    if (isClaimed) return hideAll(lights);
    const bool isReached = pack.price <= model_->chargeMoney;
    const Node button = card.add(gUI::createCommonButton(
        {.text = isReached ? "领取奖励" : "前往充值",
         .width = 168,
         .height = 64,
         .size = 24,
         .onRelease =
             [this, pack, isReached, stamp, lights] {
               if (!isReached) {
                 gMusic::playEffect("button");
                 return runtimeData::gotoRechargeScene();
               }
               model_->reqGetRechargeAward(pack.packID,
                                           stamp.whileAlive([this, pack, stamp, lights](const Value&) {
                                             stampClaim(pack, stamp, lights);
                                           }));
             },
         .btnNewType = isReached ? 2 : 3}));
    button.at(510, y);
    buttons_[pack.packID] = button;
  }

  void stampClaim(const PackRow& pack, Image stamp, const std::vector<Node>& lights) {
    buttons_[pack.packID].hide();
    claimStamp::strike(popup_.content(), stamp, [this, pack, stamp, lights] {
      hideAll(lights);
      claimStamp::floatAwards(popup_.content(), pack.rewardFormat, stamp.localToContent());
    });
  }

  Node screen_;
  std::shared_ptr<MultiActiveViewModel> model_;
  ItemStoreOptions options_;
  Popup popup_;
  Node tabs_, page_, gold_;
  std::map<int, Node> buttons_;  // the recharge packs' claims, by pack
  std::vector<Node> buyDots_;
};

}  // namespace

void showItemStore(Node screen, const std::shared_ptr<MultiActiveViewModel>& model,
                   const ItemStoreOptions& options) {
  const auto closed = [model, options] {
    if (const auto item = model->getSelectPropID(); item && options.listener) options.listener(*item);
    model->itemBoxClosed();
  };
  const Popup popup = gUI::openPopup({.parent = screen, .backIndex = boxIndex, .onClose = closed});
  popup.content().own<ItemStore>(screen, popup, model, options);
}

}  // namespace multiActive
