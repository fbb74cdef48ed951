// The opening fund: bought once, it pays for each goal of power and office that the player reaches.
#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "cUI/timing.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/ceremonies/notices.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "model/queries.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/openFund/openFundViewModel.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace openFund {
namespace {

PrefabModule layout() { return gFabsMgr("active.openFundView.openFundViewFabs"); }

Prefab createPiece(std::string_view builder) { return layout().create(builder); }

// The days are a double, so a period that is no whole number of days keeps its fraction: 168 hours
// give 7, 36 give 1.5.
RuleTexts rulesOf(const Fund& fund) {
  const double days = fund.buyHours / 24;
  return {{"", concat("1.玩家需在创角", days, "天内购买开服基金，", days,
                      "日后未购买开服基金则该活动永久消失；")},
          {"", "2.购买基金后即解锁基金任务，达到条件即可领取丰厚奖励；"},
          {"", "3.基金页面将在领取所有任务奖励后当日24点关闭；"},
          {"", "4.购买开服基金将增加VIP经验，但不享受充值活动和首充福利。"}};
}

// The base height already holds one row of icons, so only further rows add to it: three rows make
// oneLineHeight plus twice iconRowHeight. A mission without awards counts as one row.
double heightOf(const Mission& mission) {
  return layout().number("oneLineHeight") +
         (std::max(gUI::awardRowCount(mission.awards), 1) - 1) * layout().number("iconRowHeight");
}

// A row is built again whenever its line changes, so it is written once.
void bindRow(Prefab row, const Line& line, int position) {
  // Positions count from 1 as the server's reward levels do, so position 1 is missions[0].
  const Mission& mission = line.missions[position - 1];
  const Line::Step step = line.stepOf(position);
  const bool isPower = line.kind == Line::Kind::power;
  // Makes one getter per step. A row has exactly one step, so just one of the five state flags
  // below is true.
  const auto is = [step](Line::Step wanted) { return [step, wanted] { return step == wanted; }; };
  const auto office = [](int64_t level) { return userModel::getOfficeName(static_cast<int>(level)); };
  // Power is compared as a number, office by the names of its levels.
  const Value goal = isPower ? Value(mission.goal) : Value(office(mission.goal));
  const Value standing = isPower ? Value(line.standing()) : Value(userModel::getOfficeName());
  row.bind({{"isPower", [isPower] { return isPower; }},
            {"isOffice", [isPower] { return !isPower; }},
            {"goal", [goal] { return goal; }},
            {"standing", [standing] { return standing; }},
            {"progressColor",
             [step] {
               // Follows the step and not the standing: before the purchase a row stays "short"
               // even if its goal has been met.
               return step == Line::Step::claimable || step == Line::Step::claimed ? "reached" : "short";
             }},
            {"isToActivate", is(Line::Step::toActivate)},
            {"isAhead", is(Line::Step::ahead)},
            {"isRunning", is(Line::Step::running)},
            {"isClaimable", is(Line::Step::claimable)},
            {"isClaimed", is(Line::Step::claimed)}});
}

// The lines are read once, when the view is made. Rows and claim callbacks hold references into
// lines_, so that vector must stay unchanged as long as the view lives.
class OpenFundView : public ModelScene<OpenFundViewModel> {
  void create(const SceneParams&) override {
    const Fund fund = Fund::current();
    root_ = view().add(createPiece("createMainView"));
    root_["_gRule"].add(
        gUI::createRuleBtn(static_cast<int>(layout().number("ruleButtonStyle")), rulesOf(fund)));
    leaveWith(root_["_btnClose"]);
    gUI::onClick(root_["_btnBuy"], [this] { buy(); });
    // Tabs are added to root_ and select() fills its list, so the main view has to exist before
    // createTabs runs.
    bindToModel(*model_, root_, bindings());
    createTabs();
    // Only a player who has not bought needs the clock; for a buyer the task stays empty.
    if (!model_->isBought) countdown_ = every(1s, [this] { tick(); });
    model_->markVisited();
  }

  // The getters read the model and the clock anew at each update of root_, which is how the time
  // left counts down. The years come from a whole division: 36 months give 3, 30 give 2.
  cui::Bindings bindings() {
    return {{"isOnSale", [this] { return !model_->isBought; }},
            {"isBought", [this] { return model_->isBought; }},
            {"buyLeft", [] { return timelib::format(timeLeft()); }},
            {"timeColor", [] { return timeLeft() < 0 ? "expired" : "onSale"; }},
            {"lastDay", [this] { return timelib::formatDate(model_->lastDayShown()); }},
            {"price", [] { return purchase::productPriceText(Fund::current().payID); }},
            {"years", [] { return numlib::numToCh(Fund::current().months / 12); }}};
  }

  // Negative once the deadline has passed. At exactly 0 the offer still shows as on sale, and
  // tick() keeps to the same limit.
  static int64_t timeLeft() { return Fund::current().buyDeadline - timelib::getCurTime(); }

  void createTabs() {
    const Point first = layout().point("firstTabAt");
    for (size_t index = 0; index < lines_.size(); ++index) {
      const Prefab tab = createPiece("createTab");
      // Tabs stand in the order of lines_, each one tabStep right of the last, and share its
      // indices.
      root_.add(tab).at(first.x + index * layout().number("tabStep"), first.y);
      tab.bind({{"lineName", [this, index] { return lines_[index].title(); }},
                {"hasNews", [this, index] { return lines_[index].isRed(); }}});
      tabs_.push_back(gUI::pakTab(tab, {.listener = [this, index] {
                                    gMusic::playEffect("button");
                                    select(index);
                                  }}));
    }
    select(0);
  }

  void select(size_t chosen) {
    for (size_t index = 0; index < tabs_.size(); ++index) tabs_[index].setChecked(index == chosen);
    // The check matters when the config yields no lines, since createTabs selects 0 in any case.
    if (chosen < lines_.size()) createMission(lines_[chosen], 0);
  }

  // The tabs' dots follow the claims only once their ceremony is over.
  void showNews() const {
    for (const Tab& tab : tabs_) tab.group().as<Prefab>().update();
  }

  void tick() {
    // Redrawn before the test, so the expired colour is on screen when the dialog comes up.
    root_.update();
    if (timeLeft() >= 0) return;
    // Without this the next second would raise the same dialog again.
    countdown_.cancel();
    gUI::showTextOption(
        {.texts = {"活动已结束"}, .okListener = [] { gUI::homeORmap(); }, .showType = ShowType::okOnly});
  }

  void buy() {
    // A product that is unknown or has no positive price ends here, before any purchase is
    // started.
    const runtimeData::Product* product = runtimeData::product(Fund::current().payID);
    if (!product || product->showPrice <= 0) return void(gUI::toast("数据异常"));
    if (runtimeData::isRechargeClosed()) return void(gUI::toast("测试版本不支持付费"));
    // The VIP level is captured before the purchase, because VIPUp needs the old level beside the
    // new one.
    model_->reqMonthCardInfo(whileOpen([this, vipLV = userModel::data().vipLV](bool isVipChanged) {
      // The callback also comes when the record does not show the fund as bought; the page then
      // stays on sale.
      if (!model_->isBought) return;
      // Stopped at once, or the deadline could pass during the seal and tell a buyer that the
      // offer has ended.
      countdown_.cancel();
      animations::seal(root_["_imgBought"], {.onComplete = [=, this] {
                         // Rows keep the step they were built with, so the list is built again to
                         // turn "to activate" into the real steps.
                         select(0);
                         showNews();
                         if (isVipChanged) gUI::VIPUp(vipLV, userModel::data().vipLV);
                       }});
    }));
  }

  void createMission(const Line& line, double startY) {
    const Node holder = root_["_gList"];
    holder.removeChildren();
    list_ = holder.add(createPiece("createList")).scroll("_list");
    // Row heights add up as the rows are placed: heights of 100 and 160 put the rows at 0 and 100
    // and make the scroll height 260.
    double top = 0;
    std::optional<double> nextTop;
    for (int position = 1; position <= std::ssize(line.missions); ++position) {
      list_.add(createRow(line, position)).at(_MW, top);
      if (position == line.next()) nextTop = top;
      top += heightOf(line.missions[position - 1]);
    }
    // The old place is restored before the glide to the next mission starts, so a rebuilt list
    // does not jump to the top.
    list_.setScrollHeight(top).jumpTo({0, startY});
    // Content positions are negative going down, so the larger value is the one that stays within
    // the list: a row at 600 with the end at -400 scrolls to -400. When all missions are claimed
    // there is no next row and the list stays at startY.
    if (nextTop) list_.scrollToPosition({.y = std::max(-*nextTop, list_.endPosition().y), .time = 500ms});
  }

  Prefab createRow(const Line& line, int position) {
    const Mission& mission = line.missions[position - 1];
    const Prefab row = createPiece("createMissionRow");
    // The gap is taken off the panel and not off the step between rows, which leaves the space
    // visible below each panel.
    const double height = heightOf(mission) - layout().number("rowGap");
    row["_imgPanel"].setHeight(height);
    row["_shade"].setHeight(height);
    row["_gFooter"].setY(height - layout().number("footerRise"));
    row["_gAwards"].add(gUI::createAwardIconTable(mission.awards));
    bindRow(row, line, position);
    // `line` is an element of lines_, so holding it by reference outlasts the row.
    gUI::onClick(row["_btnClaim"], [this, &line, row, position] { claim(line, row, position); });
    return row;
  }

  void claim(const Line& line, Prefab row, int position) {
    // Checked at the tap, because the page can stay open past the end of the claim period.
    if (timelib::getCurTime() >= Fund::current().validUntil) return void(gUI::toast("领奖时间已过"));
    // The model books the award before it calls back, so a row that has gone loses only the
    // ceremony.
    model_->reqAward(line.kind, position, row.whileAlive([this, &line, row](const Awards& awards) {
      showClaim(line, row, awards);
    }));
  }

  void showClaim(const Line& line, Prefab row, const Awards& awards) {
    // Covers the view until the last step of the sequence, which removes it.
    const Node shield = cui::newMaskLayer(view());
    const Image stamp = row.image("_imgStamp");
    row["_btnClaim"].hide();
    Sequence(view())
        .await([this, stamp](Callback next) { claimStamp::strike(view(), stamp, next); })
        .await([=, this](Callback next) {
          claimStamp::floatAwards(view(), awards, stamp.localToContent(), next);
        })
        .play([this, &line, shield] {
          // The rebuild waits for both steps because the stamp belongs to the old row and its
          // place is where the awards start. The scroll position is read just before the list is
          // replaced.
          createMission(line, list_.getContentPosition().y);
          showNews();
          shield.removeSelf();
        });
  }

  const std::vector<Line> lines_ = Line::all();
  Prefab root_;
  std::vector<Tab> tabs_;
  ScrollView list_;
  Task countdown_;
};

const RegisteredScreen<OpenFundView, OpenFundViewModel> registration{"active.openFundView"};

}  // namespace
}  // namespace openFund
