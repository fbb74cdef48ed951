// The theme's paid packs, sold until the end of play.
#include "cUI/gColor.hpp"
#include "cUI/timing.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/navigation/bound.hpp"
#include "platform/display/text.hpp"
#include "scene/active/raiseArmy/rules/phases.hpp"
#include "scene/active/raiseArmy/screens/overlays.hpp"
#include "scene/active/raiseArmy/screens/shopCard.hpp"
#include "tools/timelib.hpp"

namespace raiseArmy {
namespace {

constexpr int cardsAStep = 4;

// The cards ask this object through Host::isShopOpen whether they may still sell. The prefab root
// owns it and also holds the list with its cards, so the `this` in their callbacks lasts as long
// as they do.
class ShopScreen {
 public:
  ShopScreen(Node view, RaiseArmyViewModel& model, Prefab root) : view_(view), model_(model), root_(root) {
    bindToModel(model_, root_,
                {{"power", [this] { return model_.iMyArmyPower; }},
                 {"cannons", [this] { return model_.cannonCount(); }},
                 {"hasNoPacks", [this] { return model_.tShopGiftConfig.empty(); }}});
    startCountdown();
    listCards();
  }

 private:
  // The clock is asked too: a count-down ticks its own seconds and lags behind a suspended app.
  bool isOpen() const { return isOpen_ && !isPlayOver(model_.tCurActiveConfig, timelib::getCurTime()); }

  // Play may already be over when the shop opens: then nothing is for sale from the start.
  void startCountdown() {
    // Seconds until play ends: an end at 1000 and a clock at 940 leave 60. The figure can be
    // negative once play is over; isOpen_ does not depend on it.
    const int64_t left = model_.tCurActiveConfig.aEnd - timelib::getCurTime();
    isOpen_ = !isPlayOver(model_.tCurActiveConfig, timelib::getCurTime());
    const Node tip = root_["_rtxtActiveTimeTip"];
    const Node time = root_["_gTopTime"].add(newText("", {.size = 22, .color = gColor::green}));
    // Placed off the tip's right edge, so the clock keeps clear of the tip however long its text
    // is.
    time.setAnchor(0, 0.5).at(tip.boundsInParent().xMax + fabs().number("shopTimeGap"), tip.y());
    // When the count-down ends just the flag falls; the cards stay as they are and refuse the next
    // tap.
    gFunc::displayCountdown({.txtObj = time, .iCountSeconds = left, .isCallback = true, .onComplete = [this] {
                               isOpen_ = false;
                             }});
  }

  void listCards() {
    const std::vector<GiftPack>& packs = model_.tShopGiftConfig;
    const ScrollView list = root_.scroll("_scrollView");
    const ShopCard::Host host{.view = view_, .model = model_, .isShopOpen = [this] { return isOpen(); }};
    // The steps may run after this call has returned, so the lambda keeps its own copy of the
    // packs, and a changed model list cannot shift the indexes.
    gFunc::delayToFunc({.group = list,
                        .delayFunc =
                            [this, list, packs, host](int index) {
                              // The steps count from 1, the vector from 0.
                              const GiftPack& pack = packs[index - 1];
                              const double height = ShopCard::heightOf(pack);
                              const Prefab card =
                                  list.add(fabs().create("createShopItem", {{"height", height}}));
                              card.at(list.width() / 2, top_);
                              card.own<ShopCard>(card, pack, host);
                              // Cards differ in height, so the tops are summed up: heights of 200
                              // and 260 with a gap of 10 put the second card at 210 and end at
                              // 480.
                              top_ += height + fabs().number("shopCardGap");
                              list.setScrollHeight(top_);
                            },
                        .totalTimes = static_cast<int>(packs.size()),
                        .doTimes = cardsAStep,
                        .time = 4ms});
  }

  const Node view_;
  RaiseArmyViewModel& model_;
  const Prefab root_;
  bool isOpen_ = false;
  // Where the next card starts, kept here across the delayed steps.
  double top_ = 0;
};

}  // namespace

void showShopView(Node view, RaiseArmyViewModel& model, Callback onClose) {
  const Popup popup = gUI::openPopup({.parent = view,
                                      .maskAlpha = 0.01,
                                      .motion = PopupOptions::Motion::none,
                                      .isCentred = false,
                                      .onClose = std::move(onClose)});
  const Prefab root = popup.add(fabs().create("createShopView"));
  root.own<ShopScreen>(view, model, root);
  popup.closeWith(root["_btnClose"]);
}

}  // namespace raiseArmy
