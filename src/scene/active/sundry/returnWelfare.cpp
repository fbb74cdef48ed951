/*
 * Lists the awards for returning players as one card a day, with a clock for the time left to
 * claim. A claim goes to the model; its reply seals the card, then opens the reveal, and closing
 * that by a tap builds the cards anew in the model's order. Until then a card keeps the look it
 * was built with, while its bindings follow the model and the clock.
 */
#include "cUI/cui.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/rewardReveal.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "model/userModel.hpp"
#include "scene/active/sundry/pages.hpp"
#include "tools/animations.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace sundry {
namespace {

// Entry 2 of `backReward` is the moment claiming ends, so the result turns negative after it.
int64_t secondsLeft(int64_t now) {
  return mathlib::subtracted(userModel::data().backReward[2].integer(), now);
}

// Zero still counts as open: the last second can be claimed in.
bool isClaimTime() { return secondsLeft(timelib::getCurTime()) >= 0; }

class ReturnWelfarePage {
 public:
  ReturnWelfarePage(Node view, Prefab root, SundryViewModel& model)
      : view_(view), root_(root), model_(model) {
    showCards();
    bindToModel(model_, root_,
                {{"timeLeft", [] { return timelib::parseToDayOrHour(secondsLeft(timelib::getCurTime())); }},
                 {"isOpen", isClaimTime},
                 {"isOver", [] { return !isClaimTime(); }}});
    // The cards' buttons go when the time does.
    gFunc::everySecond(root, [this](int64_t) {
      // The cards carry their own bindings, so they are updated beside the root.
      root_.update();
      for (const Prefab& card : cards_) card.update();
    });
  }

 private:
  void showCards() {
    const ScrollView list = root_.scroll("_list");
    list.removeChildren();
    cards_.clear();
    const PrefabModule layout = fabs();
    double top = 0;
    for (const ReturnAward& row : model_.getSortReturnAward()) {
      // The frame's height depends on the awards and is known once the card is made, so each top
      // follows from the card before. Heights of 100 and 140 with a gap of 10 put the cards at 0
      // and 110 and make the list 260 high.
      const Prefab card = list.add(createCard(row)).at(layout.number("cardX"), top);
      top += card["_imgFrame"].height() + layout.number("cardGap");
    }
    list.setScrollHeight(top).jumpTo({});
  }

  bool isClaimed(int iDay) const { return model_.returnData.contains(iDay); }
  // With `loginDay` at 2, day 3 is refused, while days 1 and 2 stay claimable until claimed or
  // until time runs out.
  bool canClaim(int iDay) const { return !isClaimed(iDay) && iDay <= model_.loginDay && isClaimTime(); }

  Prefab createCard(const ReturnAward& row) {
    const PrefabModule layout = fabs();
    // Read once, as it picks the card's variant and the icons' glow, which the bindings do not
    // change.
    const bool wasClaimed = isClaimed(row.iDay);
    const Prefab card =
        layout.create("createReturnCard", {{"variant", wasClaimed ? 2 : 1}, {"day", row.iDay}});
    const int columns = static_cast<int>(layout.number("columns"));
    const double iconStep = layout.number("iconStep");
    // A row without awards still gets the height of one line of icons. With a bare height of 80
    // and a step of 60, two lines make 200.
    card["_imgFrame"].setHeight(layout.number("bareCardHeight") +
                                iconStep * std::max(gUI::awardRowCount(row.awards, columns), 1));
    const auto icons = card["_gAwards"].add(gUI::createAwardRows(
        row.awards, {.columns = columns, .step = iconStep, .scale = 0.7, .gap = {}, .hasGlow = !wasClaimed}));
    bindToModel(model_, card,
                {{"isClaimed", [this, iDay = row.iDay] { return isClaimed(iDay); }},
                 {"canClaim", [this, iDay = row.iDay] { return canClaim(iDay); }}});
    cards_.push_back(card);
    // The button is made only for a card that can be claimed now; one that becomes claimable later
    // gets it when `showCards` next runs.
    if (!canClaim(row.iDay)) return card;
    const auto button =
        card["_gClaim"].add(gUI::createCommonButton({.text = "领取奖励", .size = 22, .btnType = 153}));
    button.onRelease([this, card, icons, iDay = row.iDay] {
      model_.reqReturnAward(iDay,
                            card.whileAlive([=, this](const Awards& awards) { stamp(card, icons, awards); }));
    });
    return card;
  }

  void stamp(Prefab card, gUI::AwardGrid icons, const Awards& awards) {
    // The layer covers the view while the seal falls, so no second claim or close can be tapped in
    // between. It has to go before `reveal`, whose popup needs the taps.
    const Node blocker = cui::newMaskLayer(view_);
    holdFlag(blocker, PlayerFlag::isPlay, false);
    animations::seal(card["_imgSeal"], {800ms, [=, this] {
                                          blocker.removeSelf();
                                          icons.closeLight();
                                          reveal(awards);
                                        }});
  }

  // Only a tap sorts the cards again; the back key leaves them where they are.
  void reveal(const Awards& awards) {
    const Callback onClose = [this] {
      // The exchange also resets the flag, so one exit by key does not stop the next tap from
      // sorting.
      if (!std::exchange(isLeftByKey_, false)) showCards();
    };
    const Popup popup =
        gUI::showRewardReveal(awards, {.parent = view_, .caption = "领奖成功", .onClose = onClose});
    gUI::sceneJump(popup, 5, [this, popup] {
      // The flag is set before `close`, because `onClose` reads it.
      isLeftByKey_ = true;
      popup.close();
    });
  }

  Node view_;
  Prefab root_;
  SundryViewModel& model_;
  std::vector<Prefab> cards_;
  bool isLeftByKey_ = false;
};

}  // namespace

void createReturnWelfare(Node view, SundryViewModel& model, Callback close) {
  const Popup popup = gUI::openPopup({.parent = view, .backIndex = backIndex::activity, .onClose = close});
  const Prefab root = popup.add(fabs().create("createReturnWelfare"));
  popup.closeWith(root["_btnClose"]);
  view.own<ReturnWelfarePage>(view, root, model);
}

}  // namespace sundry
