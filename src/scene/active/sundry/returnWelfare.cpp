#include "cUI/cui.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/rewardReveal.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "model/userModel.hpp"
#include "scene/active/sundry/pages.hpp"
#include "tools/animations.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace sundry {
namespace {

constexpr int columns = 4;
constexpr double iconStep = 88, cardGap = 10, bareCardHeight = 76;

int64_t secondsLeft(int64_t now) {
  return mathlib::subtracted(userModel::data().backReward[2].integer(), now);
}

class ReturnWelfarePage {
 public:
  ReturnWelfarePage(Node view, Prefab root, SundryViewModel& model)
      : view_(view), root_(root), model_(model) {
    refreshItem();
    gFunc::everySecond(root, [this](int64_t now) { countDown(secondsLeft(now)); });
  }

 private:
  void countDown(int64_t left) {
    if (left >= 0) {
      root_.fill("_txtTime", timelib::parseToDayOrHour(left));
      return;
    }
    root_["_txtTime"].setText("领奖时间已结束");
    for (const Node button : buttons_) button.hide();
  }

  void refreshItem() {
    const ScrollView list = root_.scroll("_list");
    list.removeChildren();
    buttons_.clear();
    double top = 0;
    for (const ReturnAward& row : model_.getSortReturnAward()) {
      const Prefab card = list.add(createCard(row)).at(270, top);
      top += card["_imgFrame"].height() + cardGap;
    }
    list.setScrollHeight(top).jumpTo({});
  }

  Prefab createCard(const ReturnAward& row) {
    const bool isClaimed = model_.returnData.contains(row.iDay);
    const Prefab card = fabs().create("createReturnCard", {{"variant", isClaimed ? 2 : 1}});
    card.fill("_txtDays", row.iDay);
    card["_imgFrame"].setHeight(bareCardHeight +
                                iconStep * std::max(gUI::awardRowCount(row.awards, columns), 1));
    card["_imgSeal"].setVisible(isClaimed);
    const auto icons = card["_gAwards"].add(gUI::createAwardRows(
        row.awards, {.columns = columns, .step = iconStep, .scale = 0.7, .gap = {}, .hasGlow = !isClaimed}));
    if (isClaimed || row.iDay > model_.loginDay || secondsLeft(timelib::getCurTime()) < 0) return card;
    const auto button =
        card["_gClaim"].add(gUI::createCommonButton({.text = "领取奖励", .size = 22, .btnType = 153}));
    buttons_.push_back(button);
    button.onRelease([this, card, icons, iDay = row.iDay] {
      model_.reqReturnAward(iDay,
                            card.whileAlive([=, this](const Awards& awards) { stamp(card, icons, awards); }));
    });
    return card;
  }

  void stamp(Prefab card, gUI::AwardGrid icons, const Awards& awards) {
    const Node blocker = cui::newMaskLayer(view_);
    holdFlag(blocker, PlayerFlag::isPlay, false);
    card["_gClaim"].hide();
    animations::seal(card["_imgSeal"], {800ms, [=, this] {
                                          blocker.removeSelf();
                                          icons.closeLight();
                                          reveal(awards);
                                        }});
  }

  // Only a tap sorts the cards again; the back key leaves them where they are.
  void reveal(const Awards& awards) {
    const Callback onClose = [this] {
      if (!std::exchange(isLeftByKey_, false)) refreshItem();
    };
    const Popup popup =
        gUI::showRewardReveal(awards, {.parent = view_, .caption = "领奖成功", .onClose = onClose});
    gUI::sceneJump(popup, 5, [this, popup] {
      isLeftByKey_ = true;
      popup.close();
    });
  }

  Node view_;
  Prefab root_;
  SundryViewModel& model_;
  std::vector<Node> buttons_;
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
