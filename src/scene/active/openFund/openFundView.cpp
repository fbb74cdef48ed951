// The opening fund: bought once, it pays for each goal of power and office that the player reaches.
#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/timing.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/ceremonies/notices.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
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

constexpr int ruleButtonStyle = 19;
constexpr double firstTabX = 150, tabStep = 160;
constexpr double oneLineHeight = 300, iconRowHeight = 120, rowGap = 10, footerRise = 58;

Prefab createPiece(std::string_view builder) {
  return gFabsMgr("active.openFundView.openFundViewFabs").create(builder);
}

RuleTexts rulesOf(const Fund& fund) {
  const double days = fund.buyHours / 24;
  return {{"", concat("1.玩家需在创角", days, "天内购买开服基金，", days,
                      "日后未购买开服基金则该活动永久消失；")},
          {"", "2.购买基金后即解锁基金任务，达到条件即可领取丰厚奖励；"},
          {"", "3.基金页面将在领取所有任务奖励后当日24点关闭；"},
          {"", "4.购买开服基金将增加VIP经验，但不享受充值活动和首充福利。"}};
}

double heightOf(const Mission& mission) {
  return oneLineHeight + (std::max(gUI::awardRowCount(mission.awards), 1) - 1) * iconRowHeight;
}

void showGoal(Prefab row, const Line& line, const Mission& mission) {
  if (line.kind == Line::Kind::power) {
    row["_txtTitle"].setText(concat("势力达到", mission.goal, "点"));
    row.fill("_txtProgress", line.standing(), mission.goal);
    return;
  }
  const std::string office = userModel::getOfficeName(static_cast<int>(mission.goal));
  row["_txtTitle"].setText("官品达到" + office);
  row.fill("_txtProgress", userModel::getOfficeName(), office);
}

void showState(Prefab row, const Line& line, int position) {
  if (!Fund::current().isBought) {
    row["_txtState"].setText("购买基金激活");
  } else if (position > line.next()) {
    row["_txtState"].setText("未完成");
    row["_shade"].show();
  } else if (position == line.next() && !line.isRed()) {
    row["_txtState"].setText("进行中");
  } else {
    row["_txtProgress"].setFillColor(gColor::green);
    row[position < line.next() ? "_imgStamp" : "_btnClaim"].show();
  }
}

class OpenFundView : public ModelScene<OpenFundViewModel> {
  void create(const SceneParams&) override {
    const Fund fund = Fund::current();
    root_ = view().add(createPiece("createMainView"));
    root_["_gRule"].add(gUI::createRuleBtn(ruleButtonStyle, rulesOf(fund)));
    leaveWith(root_["_btnClose"]);
    createTabs();
    fund.isBought ? showBought(fund.validUntil - 1) : showOffer(fund);
    refreshRed();
    model_->markVisited();
  }

  void createTabs() {
    for (size_t index = 0; index < lines_.size(); ++index) {
      const Node group =
          root_.add(createPiece("createTab")).at(firstTabX + index * tabStep, root_["_gTabs"].y());
      group["btnName"].setText(lines_[index].kind == Line::Kind::power ? "势力任务" : "官品任务");
      tabs_.push_back(gUI::pakTab(group, {.listener = [this, index] {
                                    gMusic::playEffect("button");
                                    select(index);
                                  }}));
    }
    select(0);
  }

  void select(size_t chosen) {
    for (size_t index = 0; index < tabs_.size(); ++index) tabs_[index].setChecked(index == chosen);
    if (chosen < lines_.size()) createMission(lines_[chosen], 0);
  }

  void refreshRed() const {
    for (size_t index = 0; index < tabs_.size(); ++index)
      tabs_[index].group()["imgRed"].setVisible(lines_[index].isRed());
  }

  void showOffer(const Fund& fund) {
    root_.fill("_txtValidity", numlib::numToCh(fund.months / 12));
    root_["_btnBuy"].setText(purchase::productPriceText(fund.payID) + "购买");
    gUI::onClick(root_["_btnBuy"], [this] { buy(); });
    root_.fill("_txtTime", timelib::format(fund.buyDeadline - timelib::getCurTime()));
    countdown_ = every(1s, [this] { tick(); });
  }

  void tick() {
    const int64_t left = Fund::current().buyDeadline - timelib::getCurTime();
    root_.fill("_txtTime", timelib::format(left));
    if (left >= 0) return;
    countdown_.cancel();
    root_["_txtTime"].setFillColor(Color::hex(0xFF1800));
    gUI::showTextOption(
        {.texts = {"活动已结束"}, .okListener = [] { gUI::homeORmap(); }, .showType = ShowType::okOnly});
  }

  void showBought(int64_t lastDay) {
    countdown_.cancel();
    root_["_txtValidity"].hide();
    root_["_btnBuy"].hide();
    root_["_imgBought"].show();
    root_["_txtTime"].setText("有效期至" + timelib::formatDate(lastDay));
  }

  void buy() {
    const runtimeData::Product* product = runtimeData::product(Fund::current().payID);
    if (!product || product->showPrice <= 0) return void(gUI::toast("数据异常"));
    if (runtimeData::isRechargeClosed()) return void(gUI::toast("测试版本不支持付费"));
    model_->reqMonthCardInfo(whileOpen([this, vipLV = userModel::data().vipLV](bool isVipChanged) {
      if (!Fund::current().isBought) return;
      showBought(Fund::current().validUntil);
      animations::seal(root_["_imgBought"], {.onComplete = [=, this] {
                         select(0);
                         refreshRed();
                         if (isVipChanged) gUI::VIPUp(vipLV, userModel::data().vipLV);
                       }});
    }));
  }

  void createMission(const Line& line, double startY) {
    root_["_gList"].removeChildren();
    list_ = root_["_gList"].add(createPiece("createList")).scroll("_list");
    double top = 0;
    std::optional<double> nextTop;
    for (int position = 1; position <= std::ssize(line.missions); ++position) {
      list_.add(createRow(line, position)).at(_MW, top);
      if (position == line.next()) nextTop = top;
      top += heightOf(line.missions[position - 1]);
    }
    list_.setScrollHeight(top).jumpTo({0, startY});
    if (nextTop) list_.scrollToPosition({.y = std::max(-*nextTop, list_.endPosition().y), .time = 500ms});
  }

  Prefab createRow(const Line& line, int position) {
    const Mission& mission = line.missions[position - 1];
    const Prefab row = createPiece("createMissionRow");
    const double height = heightOf(mission) - rowGap;
    row["_imgPanel"].setHeight(height);
    row["_shade"].setHeight(height);
    row["_gFooter"].setY(height - footerRise);
    row["_gAwards"].add(gUI::createAwardIconTable(mission.awards));
    showGoal(row, line, mission);
    showState(row, line, position);
    gUI::onClick(row["_btnClaim"], [this, &line, row, position] { claim(line, row, position); });
    return row;
  }

  void claim(const Line& line, Prefab row, int position) {
    if (timelib::getCurTime() >= Fund::current().validUntil) return void(gUI::toast("领奖时间已过"));
    model_->reqAward(line.kind, position, row.whileAlive([this, &line, row](const Awards& awards) {
      showClaim(line, row, awards);
    }));
  }

  void showClaim(const Line& line, Prefab row, const Awards& awards) {
    const Node shield = cui::newMaskLayer(view());
    const Image stamp = row.image("_imgStamp");
    row["_btnClaim"].hide();
    Sequence(view())
        .await([this, stamp](Callback next) { claimStamp::strike(view(), stamp, next); })
        .await([=, this](Callback next) {
          claimStamp::floatAwards(view(), awards, stamp.localToContent(), next);
        })
        .play([this, &line, shield] {
          createMission(line, list_.getContentPosition().y);
          refreshRed();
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
