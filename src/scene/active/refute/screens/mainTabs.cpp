/*
 * Runs the tab bar, the round banner and the bracket list as one unit around the shown round. A
 * press on a tab or an arrow goes through selectTab(), which marks the tab and, at once or after
 * the model's answer, has showTab() draw the banner and the bracket. The banner then ticks once a
 * second, and when its target time has passed it is evaluated again and the owner is told through
 * onRoundEnd. build() has to run before the other methods, since it creates the banner, the bar
 * and the tabs they work on.
 */
#include "scene/active/refute/screens/mainTabs.hpp"

#include "cUI/tap.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/refute/screens/bracket.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace refute {
namespace {

constexpr double arrowSlack = -10, topOffset = 30;

std::string topText(int64_t survivors) { return stringUtil::format("前{1}强", survivors); }

}  // namespace

int tabOf(int roundID, int rounds) {
  // With 5 rounds there are 4 tabs: round 5 goes to tab 4, as round 4 does, and round 0 to tab 1.
  // With one round or none the result is 1, matching the single tab that tabCount() keeps.
  return std::clamp(roundID >= rounds ? rounds - 1 : roundID, 1, std::max(rounds - 1, 1));
}

MainTabs::MainTabs(StagePtr scene, Prefab root, PrefabModule fabs)
    : scene_(std::move(scene)), root_(root), fabs_(std::move(fabs)) {}

int MainTabs::tabCount() const {
  return std::max(static_cast<int>(scene_->model->roundConfig.size()) - 1, 1);
}

void MainTabs::build() {
  const RefuteViewModel& model = *scene_->model;
  banner_ = root_.add(fabs_.create("createBanner")).at(_MW, fabs_.number("tabBannerY")).as<Prefab>();
  banner_.bind(bannerBindings());
  bar_ = root_.add(fabs_.create("createTabBar")).as<Prefab>().scroll("_scrollTabs");
  const double tabStep = fabs_.number("tabStep"), tabLeft = fabs_.number("tabLeft");
  const int count = tabCount();
  for (int i = 1; i <= count; ++i) {
    const Prefab tab = bar_.add(fabs_.create("createTab")).at(tabLeft + tabStep * (i - 1), bar_.height() / 2);
    // An empty schedule still gets one tab, which has no row behind it and shows a count of 0.
    const RoundRow* row =
        i <= std::ssize(model.roundConfig) ? &model.roundConfig[static_cast<size_t>(i - 1)] : nullptr;
    tab["btnName"].setText(topText(row ? row->goingOn : 0));
    tabs_.push_back(gUI::pakTab(tab, {.listener = [this, i] {
                                  gMusic::playEffect("button");
                                  selectTab(i);
                                }}));
  }
  const double contentWidth = tabLeft + tabStep * count;
  bar_.setScrollWidth(contentWidth);
  // Negative when the tabs are wider than the bar: a bar of 600 with 800 of tabs gives -200, which
  // is also the content's x when scrolled fully to the right.
  overflow_ = bar_.width() - contentWidth;
  // The arrows' bindings read the bar's position, so they have to be evaluated again as it moves.
  bar_.onScroll([this](ScrollView::Event) { root_.update(); });
  root_["_dTableView"].as<cui::RowList>().view().onScroll([this](ScrollView::Event) {
    const ScrollView list = root_["_dTableView"].as<cui::RowList>().view();
    // Stored as topOffset minus y, which showTab() turns back the same way: y -120 is kept as 150
    // and restored as 30 - 150 = -120. A list at its top is therefore kept as 30, not 0.
    scene_->model->keepOffset(static_cast<int>(topOffset - list.getContentPosition().y));
  });

  // Needs the tabs and overflow_ from above. refreshTab() follows to replace the last tab's count
  // caption with the semi-final's or the final's.
  selectTab(tabOf(ownRoundOf(model), static_cast<int>(model.roundConfig.size())));
  refreshTab();
  const auto step = [this, count](int by) {
    gMusic::playEffect("button");
    const int next = arrowIndex_ + by;
    // The arrows go round: with 4 tabs, right from tab 4 leads to tab 1 and left from tab 1 to tab
    // 4.
    selectTab(next < 1 ? count : next > count ? 1 : next);
  };
  gFunc::setTap(root_["_imgLeftArrow"], [step] { step(-1); }, 1);
  gFunc::setTap(root_["_imgRightArrow"], [step] { step(1); }, 1);
}

// The arrows show while the tab bar can scroll that way.
cui::Bindings MainTabs::arrowBindings() const {
  return {{"canScrollLeft", [this] { return overflow_ < 0 && bar_.getContentPosition().x < arrowSlack; }},
          {"canScrollRight", [this] { return overflow_ < 0 && bar_.getContentPosition().x > overflow_; }}};
}

void MainTabs::selectTab(int tab) {
  shownRound_ = tab;
  arrowIndex_ = tab;
  const int count = tabCount();
  if (count > 3) {
    // With six tabs, tabs 1 and 2 scroll to -40, tab 3 to -210, tab 4 to -280, and tabs 5 and 6 to
    // 40 short of the right end. Three tabs or fewer are not scrolled.
    const double x = tab <= 2 ? -40 : tab >= count - 1 ? overflow_ + 40 : -70.0 * tab;
    bar_.scrollToPosition({.x = x, .time = 1ms});
  }
  for (size_t i = 0; i < tabs_.size(); ++i) {
    const bool isChosen = static_cast<int>(i) + 1 == tab;
    tabs_[i].setChecked(isChosen);
    // The chosen tab's button is disabled, so pressing it again does not repeat the request.
    tabs_[i].group().f("btn").as<cui::Button>().setEnabled(!isChosen);
  }
  RefuteViewModel& model = *scene_->model;
  // When takeFirstTab() says yes, the tab is drawn without a request. Otherwise drawing waits for
  // the answer and is dropped if the root has gone by then.
  if (model.takeFirstTab()) return showTab(tab);
  model.reqClickTab(tab, root_.whileAlive([this, tab] { showTab(tab); }));
}

void MainTabs::showTab(int tab) {
  showRoundBanner();
  RefuteViewModel& model = *scene_->model;
  drawBracket(scene_, root_["_dTableView"].as<cui::RowList>(), tab);
  const int own = tabOf(ownRoundOf(model), static_cast<int>(model.roundConfig.size()));
  // The remembered offset is kept when leftFrom is the own alliance's tab. Otherwise it is reset
  // to topOffset, which the jump below turns into y 0, the top.
  if (own != model.tabMemory().leftFrom) model.keepOffset(static_cast<int>(topOffset));
  const ScrollView list = root_["_dTableView"].as<cui::RowList>().view();
  list.jumpTo({0, topOffset - model.tabMemory().offset});
}

void MainTabs::refreshTab() {
  RefuteViewModel& model = *scene_->model;
  model.getTimeState();
  const RoundState current = model.getRoundState();
  const bool isFinal = current.warID == std::ssize(model.roundConfig) && model.roundConfig.size() >= 2;
  if (!tabs_.empty()) tabs_.back().group().f("btnName").setText(isFinal ? "决赛" : "半决赛");
  // Fewer than two rounds make no semi-final or final, so the caption just written gives way to
  // the count, 0 for an empty schedule.
  if (model.roundConfig.size() < 2)
    tabs_.back().group().f("btnName").setText(
        topText(model.roundConfig.empty() ? 0 : model.roundConfig[0].goingOn));
  if (isFinal) showRoundBanner();
}

const RoundRow* MainTabs::shownRow() const {
  const std::vector<RoundRow>& rounds = scene_->model->roundConfig;
  // Null until a banner has first been shown, and null when the schedule is shorter than the shown
  // round, as with an empty one. The pointer goes straight into roundConfig, so use it at once and
  // do not keep it.
  return isBannerShown_ && shownRound_ <= std::ssize(rounds) ? &rounds[static_cast<size_t>(shownRound_ - 1)]
                                                             : nullptr;
}

cui::Bindings MainTabs::bannerBindings() {
  return {{"hasRound", [this] { return shownRow() && lateTitle_.empty(); }},
          {"entering", [this] { return shownRow() ? shownRow()->entering : 0; }},
          {"goingOn", [this] { return shownRow() ? shownRow()->goingOn : 0; }},
          {"isLate", [this] { return !lateTitle_.empty(); }},
          {"lateTitle", [this] { return lateTitle_; }},
          {"caption", [this] { return caption_; }},
          {"left", [this] { return shown_; }}};
}

void MainTabs::writeBanner(std::string caption, std::string shown) {
  caption_ = std::move(caption);
  shown_ = std::move(shown);
  banner_.update();
  // Centred after the update, because the new texts change the widths.
  layout::centerInX(0, {banner_["_txtLabel"], banner_["_txtValue"]});
}

void MainTabs::showRoundBanner() {
  // The old tick is stopped first, so that one task at most runs however often the banner is
  // evaluated.
  bannerTask_.cancel();
  RefuteViewModel& model = *scene_->model;
  model.getTimeState();
  const RoundState state = model.getRoundState(shownRound_);
  const auto n = std::ssize(model.roundConfig);
  isBannerShown_ = true;
  // The last tab stands for two rounds: with 5 rounds, tab 4 is titled as the final once the
  // state's warID is 5, else as the semi-final. A non-empty title also replaces the round's
  // numbers, through hasRound and isLate.
  lateTitle_ = n >= 2 && shownRound_ >= n - 1 ? (state.warID == n ? "决赛" : "半决赛") : "";
  const auto write = [this](std::string caption, std::string shown) {
    writeBanner(std::move(caption), std::move(shown));
  };
  const int64_t now = timelib::getCurTime();
  hasLabel_ = false;
  // Once the last round's fight is over there is nothing left to wait for, so the banner is
  // written and no tick is started.
  if (n >= 1 && shownRound_ >= n - 1 && now >= model.roundConfig.back().fightEnd)
    return write("", "本轮战斗已结束");
  shownState_ = state.state;
  target_ = state.dTime;
  switch (state.state) {
    case RoundStage::preparing: write("开战倒计时：", timelib::format(target_ - now)); break;
    case RoundStage::fighting: write("本轮剩余时间：", timelib::format(target_ - now)); break;
    case RoundStage::notBegun:
      // Here the text names the opening time from dTime2, while target_ still holds dTime. The
      // empty caption keeps the tick from overwriting the text with a count-down.
      write("", stringUtil::format("开战时间：{1}", timelib::formatMDHMTime(state.dTime2)));
      break;
    default: write("", "本轮战斗已结束"); break;
  }
  hasLabel_ = !caption_.empty();
  // Not at once: a past round's target has gone by, and the tick would evaluate the banner again at once.
  bannerTask_ = banner_.every(1000ms, [this] { tickBanner(timelib::getCurTime()); });
}

void MainTabs::tickBanner(int64_t now) {
  const RefuteViewModel& model = *scene_->model;
  // A day's end is its closing midnight, which belongs to that day: taken again it stays where it is.
  if (shownState_ == RoundStage::fought) target_ = timelib::get24Sec(target_ - 1);
  if (hasLabel_) writeBanner(caption_, timelib::format(target_ - now));
  const auto n = std::ssize(model.roundConfig);
  // Past the midnight that closes the day of the last round but one, the shared tab may have to
  // change its caption. With 5 rounds that is index 3, round 4. The flag lets this happen once per
  // object.
  if (mayRecaption_ && n >= 2 &&
      now > timelib::get24Sec(model.roundConfig[static_cast<size_t>(n - 2)].fightEnd)) {
    mayRecaption_ = false;
    refreshTab();
  }
  // Reads target_ after the steps above, as refreshTab() can set it anew through
  // showRoundBanner(). At exactly zero the banner still stands; the next tick moves it on.
  if (mathlib::subtracted(target_, now) >= 0) return;
  scene_->model->keepOffset(static_cast<int>(topOffset));
  showRoundBanner();
  if (onRoundEnd) onRoundEnd();
}

}  // namespace refute
