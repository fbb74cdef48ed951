/*
 * Sells the temporary buffs in a dialog, one row for each level that has an offer. A tap goes
 * through ask, which checks the funds and warns of wasted hit points, then buy, which sends the
 * request, then stamp and showGain, which play the result and close the dialog. The BuffList
 * object belongs to the panel, so callbacks that can outlast the panel must test it before they
 * touch a member.
 */
#include "scene/shared/yamen/duel/buffList.hpp"

#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "model/userModel.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/duel/art.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace yamen {
namespace {

using yamen::BuffType;

constexpr int levels = 3;

const char* typeName(BuffType type) {
  switch (type) {
    case BuffType::attack: return "攻击加成";
    case BuffType::skill: return "技能加成";
    case BuffType::hitPoints: return "血量加成";
    case BuffType::none: break;
  }
  return "";
}

// Multiplying by 100.0 first keeps the division out of integers: 45 of 60 gives 75. A maximum of
// 0, as before any data has arrived, gives 0 instead of a division by zero.
double hpPercent(const yamen::MyInfo& info) { return info.maxHP > 0 ? 100.0 * info.curHP / info.maxHP : 0; }

class BuffList {
 public:
  BuffList(BoxDialog dialog, Prefab panel, Court court, Callback refresh)
      : dialog_(dialog), panel_(panel), court_(std::move(court)), refresh_(std::move(refresh)) {}

  // Binds the panel's figures to the model, so that a later panel_.update() shows the new values,
  // and then adds the rows. The bar is set by hand because it isn't among the bindings; showGain
  // moves it the same way.
  void build() {
    duel::bindResources(panel_["_gRes"]);
    panel_.bind({{"fightAdd", [this] { return myInfo().fightAdd; }},
                 {"skillAdd", [this] { return myInfo().skillAdd; }},
                 {"hpPercent", [this] { return numlib::numPointTwo(hpPercent(myInfo())); }}});
    panel_["_barHp"].as<cui::Progress>().setValue(hpPercent(myInfo()));
    const cui::CheckBox hide = panel_.checkBox("_chkHide");
    hide.setChecked(model_.yamenData().isYaMenShow);
    hide.onRelease([this](bool isChecked) {
      gMusic::playEffect("button");
      // The choice goes straight into the model's data, so it outlives the dialog.
      model_.yamenData().isYaMenShow = isChecked;
    });
    const PrefabModule fabs = duel::fabs();
    const Point size = fabs.point("buffList");
    dialog_.box.add(gUI::createRowView({.width = size.x,
                                        .height = size.y,
                                        .rowHeight = fabs.number("buffRowHeight") + fabs.number("buffRowGap"),
                                        .rowNum = levels,
                                        .createItemFunc = [this](Node row, int level) { addRow(row, level); },
                                        .top = fabs.number("buffListTop"),
                                        .isBounceEnabled = false}));
  }

 private:
  const yamen::MyInfo& myInfo() const { return model_.yamenData().fightInfo.myInfo; }

  void addRow(Node holder, int level) {
    const yamen::BuffOffer* offer = myInfo().buffAt(level);
    // A level without an offer leaves its row empty, and the rows of the other levels keep their
    // places.
    if (!offer) return;
    const Prefab row = holder.add(duel::createPiece("createBuffRow"))
                           .at(0, duel::fabs().number("buffRowHeight") / 2)
                           .as<Prefab>();
    const auto prices = model_.getTempAttribute(level);
    // Guards each later prices.front(): the cost and its picture reach for the first price only
    // when hasCost is true, so an empty list is never read.
    const bool hasCost = !prices.empty() && prices.front().cost() != 0;
    const int bought = myInfo().buyLevel;
    // The row's values are copies taken now and don't follow the model. With buyLevel 2, row 2
    // shows as bought and no row can be bought; with 0, each can. After a purchase in this dialog,
    // stamp changes the rows by hand.
    row.bind({{"buffType", [type = static_cast<int>(offer->type)] { return type; }},
              {"level", [level] { return level; }},
              {"levelName", [level] { return yamen::buffLevelName(level); }},
              {"typeName", [type = offer->type] { return typeName(type); }},
              {"value", [value = offer->value] { return value; }},
              {"hasCost", [hasCost] { return hasCost; }},
              {"cost", [cost = hasCost ? prices.front().cost() : 0] { return cost; }},
              {"costArt",
               [isGold = !hasCost || prices.front().isGold()] { return isGold ? "goldCost" : "starCost"; }},
              {"canBuy", [bought] { return bought == 0; }},
              {"isBought", [bought, level] { return bought == level; }}});
    // The offer is copied, because the pointer leads into the fight data, which may change before
    // the tap.
    row.button("_btnBuy/btn").onRelease([this, level, offer = *offer, row] {
      gMusic::playEffect("button");
      ask(level, offer, row);
    });
    buyButtons_.push_back(row["_btnBuy"]);
  }

  void ask(int level, const yamen::BuffOffer& offer, Prefab row) {
    // Anything but a plain true counts as too little, and nothing is sent.
    if (model_.buffEnough(level) != true) {
      gUI::showTextOption({.texts = {"费用不足，无法购买"}, .showType = ShowType::okOnly});
      return;
    }
    // Warns only when part of the gain would be lost: 85 percent and an offer of 20 make 105 and
    // ask, while 80 and 20 make exactly 100 and buy at once. Confirming still buys.
    if (offer.type == BuffType::hitPoints && hpPercent(myInfo()) + offer.value > 100) {
      gUI::showTextOption(
          {.texts = {"血量超出上限，是否购买？"},
           .okListener = panel_.whileAlive([this, level, offer, row] { buy(level, offer, row); })});
      return;
    }
    buy(level, offer, row);
  }

  void buy(int level, const yamen::BuffOffer& offer, Prefab row) {
    holdFlag(row, PlayerFlag::isPlay, false);
    // The answer refreshes the caller's panel even after this list has closed.
    model_.reqBuff(level, model_.getTempAttribute(level),
                   [panel = panel_, refresh = refresh_, this, offer, row] {
                     // When the panel is gone, so is this object. Only the captured copies may be
                     // used then, which is why refresh is captured beside this.
                     if (!panel) {
                       if (refresh) refresh();
                       return;
                     }
                     stamp(offer, row);
                   });
  }

  // Hides the buy buttons of all rows, as a second buff can't be bought for the same duel, and
  // then plays the seal on the bought one. When it lands, the resources are updated and the caller
  // refreshed before the gain is shown.
  void stamp(const yamen::BuffOffer& offer, Prefab row) {
    for (const Node button : buyButtons_) button.hide();
    const Node stamp = row["_imgBought"];
    animations::sealEffect({.group = court_.parent(),
                            .path = duel::fabs().picture("seal"),
                            .obj = stamp,
                            .onListener = panel_.whileAlive([this, offer, stamp] {
                              panel_["_gRes"].as<Prefab>().update();
                              stamp.show();
                              if (refresh_) refresh_();
                              // Closing waits for the gain's animation. The dialog is captured by
                              // value because removing the popup ends the panel and this object
                              // with it.
                              showGain(offer.type, [dialog = dialog_] { dialog.popup.removeSelf(); });
                            })});
  }

  // Shows the values that the answer has already put into the model. Hit points slide the bar for
  // 1000 ms; the other gains enlarge their figure and bring it back, twice 500 ms, so both paths
  // close the dialog after the same time.
  void showGain(BuffType type, Callback done) {
    panel_.update();
    if (type == BuffType::hitPoints) {
      panel_["_barHp"].as<cui::Progress>().setAnimationValue(hpPercent(myInfo()), done, 1000ms);
      return;
    }
    const Node figure = panel_[type == BuffType::attack ? "_txtFight" : "_txtSkill"];
    // The scale is read from the figure itself, so a layout scale of 0.8 goes to 1.6 and returns
    // to 0.8.
    const double scale = figure.xScale();
    figure.to({.time = 500ms, .scale = scale * 2, .onComplete = [figure, scale, done] {
                 figure.to({.time = 500ms, .scale = scale, .onComplete = done});
               }});
  }

  BoxDialog dialog_;
  Prefab panel_;
  Court court_;  // keeps the model alive while the dialog is open
  // Must be declared after court_, since members are initialised in that order and this one reads
  // court_.model. The model can't be null here: createBuffList checks it before the object is
  // made.
  yamen::Model& model_ = *court_.model;
  Callback refresh_;
  std::vector<Node> buyButtons_;
};

}  // namespace

// Without a model this returns an empty node, so the caller must test the result before inserting
// it.
Node createBuffList(const Court& court, Callback refresh, const BuffListOptions& options) {
  if (!duel::courtModel(court, "buff list")) return {};
  const BoxDialog dialog =
      gNewUI::openBox({.size = 4, .title = duel::fabs().picture("buffTitle"), .popup = {.maskAlpha = 0.7}});
  dialog.box.setBaseHeight(duel::fabs().number("buffBoxHeight"));
  if (options.oldIsPlay) holdFlag(dialog.popup, PlayerFlag::isPlay, *options.oldIsPlay);
  const Prefab panel = dialog.box.add(duel::createPiece("createBuffList"));
  // The panel owns the object, which lives exactly as long as the callbacks bound to the panel
  // need it. build runs after that because it hands out lambdas holding this.
  panel.own<BuffList>(dialog, panel, court, std::move(refresh)).build();
  return dialog.popup;
}

}  // namespace yamen
