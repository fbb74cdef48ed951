// The chest point: a key opens one chest of a stock that every player shares.
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/bound.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/whiteReligion/screens/pointScreen.hpp"
#include "scene/active/whiteReligion/screens/sidePanels.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace whiteReligion {
namespace {

using namespace std::chrono_literals;

constexpr const char* lateText = "大人来迟一步，宝箱已被其他玩家领空";
constexpr int giveUpPoint = 7;

// Lays the prizes out in rows of `prizeColumns`: with 4 columns, index 5 stands in column 1 of row
// 1, both counted from 0. The number of columns must not be 0, as the loop divides by it.
void showPreview(const std::vector<WeightedProp>& rows) {
  const Popup popup = gUI::openPopup({.maskAlpha = 0.7});
  const OldBox box = gUI::createBattlefieldBox(700, 460, popup);
  const Prefab preview = popup.add(createPiece("createChestPreview"));
  const ScrollView list = preview.scroll("_scrollPrizes");
  const Point first = mainFabs().point("prizeFirst");
  const double step = mainFabs().number("prizeStep");
  const auto columns = size_t(mainFabs().number("prizeColumns"));
  for (size_t i = 0; i < rows.size(); ++i) {
    const Node cell =
        list.add(newGroup()).at(first.x + double(i % columns) * step, first.y + double(i / columns) * step);
    cell.add(gUI::createIconWithNum(Award::prop(rows[i].propID)).hideAmount());
    cell.add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = 0}));
  }
  popup.closeWith(box.btnClose());
}

// With a key in hand the main button leads to `openChest`, whose answer goes either to
// `playOpening` and the reward, after which the point closes, or to `showEmpty`, which leaves it
// open. `isEmpty_` and `isOpened_` record what the view shows, apart from the model's stock.
class ChestPoint {
 public:
  ChestPoint(const Screen& screen, Prefab view, Node layer, Callback done)
      : screen_(screen), view_(view), layer_(layer), model_(*screen.model), done_(std::move(done)) {}

  void open() {
    const ChestConfig& chest = model_.config.chest;
    // Only the first key of the configuration counts; with none listed the id is 0.
    keyID_ = chest.key.empty() ? 0 : chest.key.front().id;
    keyName_ = propModel::getPropName(keyID_);
    // Set before the bindings read it. A later change of `model_.chest.left` doesn't touch it;
    // from here on only `showEmpty` does.
    isEmpty_ = isLimited() && model_.chest.left <= 0;
    // Without a limit neither of the two stock bindings holds, so the name is moved to suit
    // standing alone.
    if (!isLimited()) view_["_txtNpcName"].moveBy(0, mainFabs().number("nameDropAlone"));
    bindToModel(model_, view_, bindings());
    chest_ = view_["_imgChest"];
    gUI::onClick(chest_, [this] { showPreview(getBoxAward(model_.config.chestAward)); });
    view_.button("_btnClose").onRelease([this] { finish(); });
    view_.button("_btnLeave").onRelease([this] {
      askGiveUp(model_, {.question = "放弃宝箱将不可再次探索该据点", .behaviour = giveUpPoint}, view_,
                [this] { finish(); });
    });
    // Tests the same `keys()` as `openCaption`, so the button does what it says. Buying doesn't
    // open the chest: that takes another tap.
    view_.button("_btnOpen").onRelease([this] { keys() > 0 ? openChest() : askBuy(); });
    view_.button("_btnGoOn").onRelease([this] { endPoint(screen_, layer_, PointState::finished, done_); });
  }

 private:
  // A `total` of -1 marks a stock without limit, which `open` never takes for empty, whatever
  // `left` is.
  bool isLimited() const { return model_.chest.total != -1; }
  int64_t keys() const { return userModel::propNumber(keyID_); }

  // The stock counts the chest just opened only once the opening has played.
  cui::Bindings bindings() const {
    // A `left` of 5 in the model shows as 4 once `isOpened_` is set. `isCounting` and
    // `isCountedOut` never hold together.
    return {
        {"chestName", [this] { return model_.config.chest.name; }},
        {"keyName", [this] { return keyName_; }},
        {"keys", [this] { return keys(); }},
        {"openCaption", [this] { return keys() > 0 ? "打开" : "购买"; }},
        {"left", [this] { return model_.chest.left - (isOpened_ ? 1 : 0); }},
        {"total", [this] { return model_.chest.total; }},
        {"chestArt", [this] { return isEmpty_ ? "chestEmpty" : "chest"; }},
        {"isCounting", [this] { return isLimited() && !isEmpty_; }},
        {"isCountedOut", [this] { return isLimited() && isEmpty_; }},
        {"isStocked", [this] { return !isEmpty_; }},
        {"isEmpty", [this] { return isEmpty_; }},
    };
  }

  // Marks the chest empty for this view alone, whatever stock the model still holds.
  void showEmpty() {
    isEmpty_ = true;
    view_.update();
  }

  void openChest() {
    model_.reqOpenChest(view_.whileAlive([this](const Awards& awards) {
      // An answer without awards means that the stock ran out first. The chest turns empty only
      // when the player has confirmed the text.
      if (!awards.empty()) return playOpening(awards);
      gUI::showTextOption({.texts = {lateText},
                           .okListener = view_.whileAlive([this] { showEmpty(); }),
                           .showType = ShowType::okOnly});
    }));
  }

  // The mask covers the point from the first shake until the light has played, so that the chest
  // can't be tapped again or the point left midway.
  void playOpening(const Awards& awards) {
    const Node shield = cui::newMaskLayer(layer_, 0.01);
    gMusic::playEffect("get");
    // Shared, so that the count carries over from one firing to the next.
    const auto firings = std::make_shared<int>(0);
    chest_.every(
        100ms,
        [this, firings, shield, awards] {
          const int firing = ++*firings;
          // Firings 1 to 4 tilt the chest to 5, -5, 5 and -5; the fifth sets it straight and opens
          // it. This 4 must stay one below the 5 passed to `every`: with a higher limit the chest
          // wouldn't open, with a lower one it would open more than once.
          if (firing <= 4) return (void)chest_.to({.time = 100ms, .rotation = firing % 2 == 1 ? 5.0 : -5.0});
          chest_.setRotation(0);
          chest_.as<Image>().setPicture(mainFabs().picture("chestOpened"));
          const Node slot = view_["_gChest"];
          slot.add(gUI::createEffectSprite({.name = "white/lightThorn/lightThorn", .time = 1000ms}))
              .at(mainFabs().point("thornAt"));
          // Only this effect carries the callback that leads on to the reward; the one before it
          // is mere show.
          const Node spot = slot.add(gUI::createEffectSprite(
              {.name = "white/lightSpot/lightSpot",
               .time = 1000ms,
               .onComplete = view_.whileAlive([this, shield, awards] {
                 shield.removeSelf();
                 // Set before the update, so that the shown stock drops by one just as the reward
                 // appears.
                 isOpened_ = true;
                 view_.update();
                 showRewardPopup(screen_,
                                 {.reward = awards,
                                  .sCongra = "恭喜大人打开" + model_.config.chest.name + "获得以下道具",
                                  .onComplete = view_.whileAlive([this] { finish(); })});
               })}));
          spot.setAdditive(true);
        },
        5);
  }

  // The price is kept from the moment of asking, so the player pays attention to the same figure
  // that is checked on OK.
  void askBuy() {
    const int64_t price = model_.config.chest.price;
    gUI::createItemFrame({.format = Award::gold(userModel::data().gold),
                          .fragment = "",
                          .num = price,
                          .text1 = "是否花费",
                          .text2 = "购买",
                          .text3 = keyName_ + "x1？",
                          .text3Cen = true,
                          .text3Size = 28,
                          .okListener = view_.whileAlive([this, price] {
                            // The gold is read afresh, since it may have changed while the frame
                            // was open. Gold equal to the price is enough; with less, no request
                            // goes out.
                            if (price > userModel::data().gold) {
                              gUI::showTextOption({.texts = {"元宝不足,是否前往充值"},
                                                   .okListener = [] { runtimeData::gotoRechargeScene(); }});
                              return;
                            }
                            model_.reqBuyCheatKey();
                          })});
  }

  void finish() { closePoint(layer_, done_); }

  const Screen screen_;
  const Prefab view_;
  const Node layer_;
  // Stays valid because `screen_` shares the ownership of the model.
  WhiteReligionViewModel& model_;
  const Callback done_;
  Node chest_;
  int keyID_ = 0;
  std::string keyName_;
  bool isEmpty_ = false, isOpened_ = false;
};

}  // namespace

void openChestPoint(const Screen& screen, Callback done) {
  const Node layer = openMaskedPoint(screen);
  const Prefab view = layer.add(createPiece("createChestView")).as<Prefab>();
  // The object lives as long as the view that owns it, which is why its late callbacks go through
  // `whileAlive`.
  view.own<ChestPoint>(screen, view, layer, std::move(done)).open();
}

}  // namespace whiteReligion
