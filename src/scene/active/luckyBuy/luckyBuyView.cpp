/*
 * Builds the event's main screen: a strip of round tabs, the round below it, a ticker of buyers,
 * the header and the notice that the event is over. The view model supplies the data, and the dots
 * on tabs and arrows come from marks that it stores. Those marks are therefore saved before
 * anything is drawn, after each draw and on leaving. Scrolling the strip updates the whole root,
 * because the arrows depend on its position.
 */
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "scene/active/luckyBuy/roundView.hpp"
#include "scene/shared/packs/serverLine.hpp"
#include "scene/shared/ticker/ticker.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace luckyBuy {
namespace {

constexpr int tabsInSight = 3;

void showBuyers(Node strip, const std::vector<Buyer>& notices) {
  if (notices.empty()) return;
  // Holds a copy of the notices, because the ticker runs on after this function has returned and a
  // refresh may replace the model's list. It returns the width of the line it added.
  const auto add = [notices](Node line, double x, int index) {
    const Buyer& buyer = notices[index];
    const Prefab notice = line.add(build("createNotice")).at(x, 0);
    return notice.fill("_txtNotice", buyer.nickName, gFunc::getPlatString(buyer.area)).width();
  };
  ticker::runTicker(strip, static_cast<int>(notices.size()), add, {.start = _W});
}

class LuckyBuyView : public ModelScene<LuckyBuyViewModel> {
  void create(const SceneParams&) override {
    // The dots read the stored marks, not the rounds themselves, so the marks are written before
    // the first tab exists.
    model_->saveRedData();
    root_ = view().add(build("createMainView"));
    // The marks are kept anew for a draw that the open screen has shown, before the dots read them.
    model_->onChange(root_, Topic::draws, [this] { model_->saveRedData(); });
    createRoundStrip();
    bindToModel(*model_, root_, bindings());
    showBuyers(root_["_gTicker"], model_->tNotice);
    createHeader();
    watchForEnd();
  }

  // The event is still open in its last second, so the screen can open with the end already come.
  void watchForEnd() {
    const Callback showEnd = [this] {
      gUI::showTextOption({.texts = {"活动已结束"},
                           .okListener = [] { gFunc::gotoScene(sceneName::home); },
                           .showType = ShowType::okOnly,
                           .parent = view()});
    };
    // Over at `iEnd` itself, even where the settlement would outlast it.
    const ActivityTime& time = model_->activeTimeConfig;
    // If the end has already come, there is no phase change left to wait for.
    if (time.phase() == ActivityTime::Phase::over) return showEnd();
    time.onPhaseChange(view(), [showEnd](ActivityTime::Phase phase) {
      if (phase == ActivityTime::Phase::over) showEnd();
    });
  }

  void createHeader() {
    root_["_gArea"].add(packs::createServerLine(view(), model_->tJoinArea(), fabs().number("areaWidth"),
                                                gNewUI::battlefieldAreas(fabs().picture("areas"))));
    const RuleTexts rules{
        {"1.", concat("本次活动将有", model_->roundInfo.size(), "轮锦鲤抽奖；")},
        {"2.", "每轮次将从购买了该轮次礼包的玩家中抽取相应人数获得锦鲤大奖（单轮次不重复中奖）；"},
        {"3.", "单轮次购买人数越多，可中奖人数越多；"}};
    root_["_gRule"].add(gUI::createRuleBtn(19, rules)).at(0, 0);
    leaveWith(root_["_btnClose"], [this] {
      // The marks depend on the clock as well as on the draws, so they are worked out once more
      // for the time of leaving.
      model_->saveRedData();
      leave();
    });
  }

  // Tabs are numbered from 1, and the number doubles as the round's id for the dots and for
  // `showRound`.
  void createRoundStrip() {
    const ScrollView strip = root_.scroll("_scrollTabs");
    const int count = static_cast<int>(model_->roundInfo.size()), current = model_->getCurRound();
    const Point first = fabs().point("firstTabAt");
    const double step = fabs().number("tabStep");
    std::vector<cui::Button> buttons;
    for (int number = 1; number <= count; ++number) {
      const Prefab tab = strip.add(build("createTab")).at(first.x + (number - 1) * step, first.y);
      buttons.push_back(tab.button("_btnTab"));
      bindToModel(*model_, tab,
                  {{"number", [number] { return numlib::numToCh(number); }},
                   {"hasPrizeWaiting", [this, number] { return model_->hasPrizeWaiting(number); }}});
    }
    gFabInit::initTabGroup(
        {buttons, current, [this](int roundID) { showRound(root_["_gRound"], roundID, view(), *model_); }});
    // Scrolls so that the current tab starts one button width before the strip's right edge. With
    // a first x of 50, a step of 100, a strip of 300 and buttons of 100, tab 5 lies at 450; the
    // jump to -250 shows it at 200. The condition also ensures that `buttons` is not empty, and it
    // skips a current round that has no tab.
    if (current > tabsInSight && current <= count)
      strip.jumpTo({-(first.x + (current - 1) * step - (strip.width() - buttons.front().width())), 0});
    strip.onScroll([this](ScrollView::Event) { root_.update(); });
  }

  // The number of tabs is captured by value because the strip is built once, while the times are
  // read from the model at each update.
  cui::Bindings bindings() {
    const ActivityTime& time = model_->activeTimeConfig;
    const int count = static_cast<int>(model_->roundInfo.size());
    return {{"start", [&time] { return timelib::formatDate(time.aStart); }},
            {"end", [&time] { return timelib::formatDate(time.aEnd); }},
            {"hasHiddenTabs", [count] { return count > tabsInSight; }},
            // The strip runs the notices that the screen opened with.
            {"hasNotices", [hasNotices = !model_->tNotice.empty()] { return hasNotices; }},
            {"isLeftRed", [this] { return isPrizeBeyond(-1); }},
            {"isRightRed", [this] { return isPrizeBeyond(1); }}};
  }

  // An arrow carries the dots of the tabs that lie beyond it: `side` -1 is the left one, 1 the right one.
  bool isPrizeBeyond(int side) const {
    const ScrollView strip = root_.scroll("_scrollTabs");
    // The content moves to negative x as the strip scrolls, so the sign is turned to get the
    // visible left edge.
    const double left = -strip.getContentPosition().x, step = fabs().number("tabStep");
    for (int number = 1; number <= std::ssize(model_->roundInfo); ++number) {
      // The edge is the far side of a tab, counted in steps. With a step of 100, a width of 300
      // and a left of 150, tab 1 (100) lies beyond the left arrow, and tabs from 5 (500) on lie
      // beyond the right one, past 450. A tab cut off at the right thus counts as beyond, one cut
      // off at the left does not.
      const double edge = number * step;
      const bool isBeyond = side < 0 ? edge < left : edge > left + strip.width();
      if (isBeyond && model_->hasPrizeWaiting(number)) return true;
    }
    return false;
  }

  Prefab root_;
};

const RegisteredScreen<LuckyBuyView, LuckyBuyViewModel> registration{"active.luckyBuyView"};

}  // namespace
}  // namespace luckyBuy
