/*
 * Lets the player recruit one general or fifty and plays the draw. build places the cards, binds
 * the texts and wires both buttons to recruit, which checks the stop window and the pay before
 * sending the request. The answer starts the cool-down and the roulette over the cards, then the
 * reveal popup, and closing that popup refreshes the cards through showArmy. A touch shield covers
 * the screen from the answer until then. The callbacks capture this object, so it has to live as
 * long as the page does.
 */
#include "scene/active/raiseArmy/screens/recruitPage.hpp"

#include "cUI/gColor.hpp"
#include "cUI/timing.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "model/userModel.hpp"
#include "scene/active/raiseArmy/rules/attackRules.hpp"
#include "scene/active/raiseArmy/screens/recruitResults.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace raiseArmy {
namespace {

constexpr int fifty = 50, rouletteSteps = 10;
constexpr Millis effectTime = 1500ms;
const char* const shortOfPay = "当前军饷数量不足无法招募将领！";

// A cost equal to the pay counts as affordable, in agreement with the check in recruit.
const char* costColor(int64_t cost, int64_t pay) { return cost <= pay ? "2dbf00" : "DF320A"; }

}  // namespace

RecruitPage::RecruitPage(Node view, RaiseArmyViewModel& model, Prefab page, Node screen,
                         Callback onPowerChanged)
    : view_(view), model_(model), page_(page), screen_(screen), onPowerChanged_(std::move(onPowerChanged)) {}

void RecruitPage::build() {
  // Cards are stored in the order of tArmy and later looked up as id - 1, so the ids must come as
  // 1, 2, 3 without gaps. Otherwise the wrong card would light up for a drawn general.
  for (const auto& [id, general] : model_.tArmy) {
    ArmyCard& card = createArmyCard(model_, id);
    page_["_gMiddle"].f(concat("item", id)).insert(card.root());
    recruitCards_.push_back(&card);
  }
  // Without fifty the one recruit takes the middle, and the notes close up over the missing line.
  if (!hasFifty()) {
    page_["_gOneRecruit"].setX(0);
    page_["_gCD1"].setX(0);
    for (const char* tag : {"_imgTip1", "_rtxtMsg1", "_imgTip3", "_rtxtMsg3"})
      page_[tag].moveBy(0, fabs().number("recruitTipDrop"));
  }
  bindToModel(model_, page_, bindings());
  // Checked again each second because the stop window can begin while the page is open. It greys
  // the button but does not block it; recruit makes its own check.
  const auto greyWhenStopped = [this] {
    if (isInStopWindow()) gColor::setGray(page_["_btnMultiRecruit"]);
  };
  greyWhenStopped();
  gFunc::everySecond(page_, [greyWhenStopped](int64_t) { greyWhenStopped(); });
  showCoolDown();
  page_.button("_btnOneRecruit/btn").onRelease([this] { recruit(false); });
  page_.button("_btnMultiRecruit/btn").onRelease([this] { recruit(true); });
}

cui::Bindings RecruitPage::bindings() const {
  const auto fiftyCost = [this] { return mathlib::scaled(fifty, model_.iRecruitCost); };
  return {{"hasFifty", [] { return hasFifty(); }},
          {"fiftyStop", [this] { return model_.iStopMultiRecruitTime; }},
          {"pay", [this] { return model_.iCurRates; }},
          {"oneCost", [this] { return model_.iRecruitCost; }},
          {"oneColor", [this] { return costColor(model_.iRecruitCost, model_.iCurRates); }},
          {"fiftyCost", fiftyCost},
          {"fiftyColor", [this, fiftyCost] { return costColor(fiftyCost(), model_.iCurRates); }}};
}

bool RecruitPage::hasFifty() { return !userModel::data().isOpenRaiseArmyShiLian.isOff(); }

void RecruitPage::showArmy() {
  for (const ArmyCard* card : recruitCards_) card->root().update();
  onPowerChanged_();
}

bool RecruitPage::isInStopWindow() const {
  // The raiseArmy:: prefix is needed: inside the class the bare name finds this member, which
  // takes no arguments and hides the free function.
  return raiseArmy::isInStopWindow(model_.tCurActiveConfig, timelib::getCurTime(),
                                   model_.iStopMultiRecruitTime);
}

// Called on build and after each recruit. In the stop window the fifty button's mask, digits and
// ring are hidden, so the cool-down is seen on the single recruit alone.
void RecruitPage::showCoolDown() {
  if (isInStopWindow()) {
    for (const char* tag : {"_imgMask2", "_gNum2", "_imgCD2"}) page_[tag].hide();
  }
  // The earlier run is stopped first, or two would drive the same rings and digits. The new one
  // gets the time left: next recruit at 103 and now 100 gives 3.
  coolDown_.cancel();
  coolDown_ =
      runCoolDown(page_,
                  {.overlay = page_["_gCD"],
                   .rings = {page_["_imgCD1"], page_["_imgCD2"]},
                   .digits = {page_["_gNum1"], page_["_gNum2"]},
                   .buttons = {page_.button("_btnOneRecruit/btn"), page_.button("_btnMultiRecruit/btn")}},
                  mathlib::subtracted(model_.iNextRecruitTime, timelib::getCurTime()));
}

void RecruitPage::recruit(bool isFifty) {
  gMusic::playEffect("button");
  if (isFifty && isInStopWindow())
    return (void)gUI::toast(concat("活动结束前", model_.iStopMultiRecruitTime, "分钟无法使用五十连招募"));
  // Fifty may be asked for with the pay of one: the server recruits what the pay covers.
  if (model_.iRecruitCost > model_.iCurRates) return (void)gUI::toast(shortOfPay);
  // The cool-down waits for the answer, and page_.update() then redraws the pay and the cost
  // colours. The cards are left alone until the reveal is closed, so their counts do not give the
  // result away early.
  model_.reqRecruit(isFifty, page_.whileAlive([this](const std::vector<GeneralCount>& recruits) {
    const Node shield = addTouchShield(screen_);
    showCoolDown();
    page_.update();
    playRecruitEffect(recruits, page_.whileAlive([this, shield] {
      shield.removeSelf();
      showArmy();
    }));
  }));
}

// The cards flash in turn and stop on the drawn general; the reveal popup follows.
void RecruitPage::playRecruitEffect(const std::vector<GeneralCount>& recruits, Callback done) {
  gMusic::playEffect("drawBg");
  page_["_gEffect"]
      .add(gUI::createEffectSprite({.name = "raiseArmy/chouEffect", .time = effectTime}))
      .setAdditive()
      .setScale(fabs().number("effectScale"))
      .setY(fabs().number("recruitEffectDrop"));
  // Remembers the last flashed card between steps, counted from 1. With several cards a repeated
  // pick is drawn again, so the light moves at each step: with seven cards, a dice value of 15
  // gives 15 % 7 + 1 = 2.
  auto previous = std::make_shared<int>(0);
  const auto step = [this, previous](int) {
    if (recruitCards_.empty()) return;
    int pick = *previous;
    while (pick == *previous && recruitCards_.size() > 1) pick = int(dice_() % recruitCards_.size()) + 1;
    *previous = pick;
    recruitCards_[size_t(pick - 1)]->showEffect_1();
  };
  // Runs after the last of the ten steps. A single recruit whose id has a card lights that card,
  // id 3 being recruitCards_[2]; for other results the roulette goes straight on to the reveal.
  // The roulette's own picks have no bearing on the result.
  const auto land = [this, recruits, done] {
    if (recruits.size() == 1 && recruits.front().id >= 1 &&
        size_t(recruits.front().id) <= recruitCards_.size()) {
      const ArmyCard* card = recruitCards_[size_t(recruits.front().id - 1)];
      card->showEffect_2();
      card->showEffect_4();
    }
    revealRecruits(view_, model_, recruits, done);
  };
  gFunc::delayToFunc({.group = page_, .delayFunc = step, .totalTimes = rouletteSteps, .onComplete = land});
}

}  // namespace raiseArmy
